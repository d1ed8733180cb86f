#pragma once
// A report: an ordered list of entries with the set-up of its pages (size, margins,
// header and footer texts with the placeholders "[Seite]", "[Seiten]", "[Druckdatum]"
// and "[Datum]", font sizes, a logo) and the state of its page layout. A component
// outside the program fills it through the add operations; it renders itself as HTML
// pieces, an RTF document and plain-text lines, and is laid out page by page on a
// device context. It has no window, is never stored (Serialize does nothing) and never
// copied. Geometry is in the device units of the context drawn on, font sizes in points.
//
// The report owns its entries and its header and footer override; the objects of
// AddObject are only kept, never output, drawn or deleted.

#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Object.h"

#include <functional>
#include <memory>

class CBerichteintrag;
class CDC;
class IHeaderFooterOverride;
class IHtmlSink;

// The RTF document up to its first paragraph; GetRtf closes it with "}".
inline constexpr const wchar_t* ReportRtfHeader =
    L"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}"
    L"\\viewkind4\\uc1\\pard\\f0\\fs20\\tx3408";

class CBericht : public CObject
{
public:
    CBericht();
    ~CBericht() override;

    void Serialize(CArchive& ar) override;

    virtual int GetLogoX() const { return m_LogoX; }
    virtual void SetLogoX(int x) { m_LogoX = x; }
    virtual int GetLogoY() const { return m_LogoY; }
    virtual void SetLogoY(int y) { m_LogoY = y; }
    virtual CString GetLogoFile() const { return m_LogoFile; }
    virtual void SetLogoFile(const CString& file) { m_LogoFile = file; }

    virtual double GetTextSize() const { return m_TextSize; }
    virtual void SetTextSize(double size) { m_TextSize = size; }
    virtual CString GetInfoText1() const { return m_InfoText1; }
    virtual void SetInfoText1(const CString& text) { m_InfoText1 = text; }
    virtual CString GetInfoText2() const { return m_InfoText2; }
    virtual void SetInfoText2(const CString& text) { m_InfoText2 = text; }
    // Written after "\li" in the RTF of every text entry and put as blanks before every
    // plain-text line.
    virtual int GetTextIndent() const { return m_TextIndent; }
    virtual void SetTextIndent(int indent) { m_TextIndent = indent; }
    virtual CString GetInfoText3() const { return m_InfoText3; }
    virtual void SetInfoText3(const CString& text) { m_InfoText3 = text; }
    virtual CString GetInfoText4() const { return m_InfoText4; }
    virtual void SetInfoText4(const CString& text) { m_InfoText4 = text; }
    virtual CString GetInfoText5() const { return m_InfoText5; }
    virtual void SetInfoText5(const CString& text) { m_InfoText5 = text; }

    // The whole-report outputs: each entry in order adds its own form. A framework
    // exception of an entry ends the walk there; the output is then cut after the last
    // whole entry and still closed.
    // Plain-text lines through the entries' AppendLines, the flag cut to its low byte.
    virtual void OutputLines(CStringArray* pLines, int flag);
    virtual void WriteHtmlBlocks(IHtmlSink* pSink);
    virtual void AppendHtmlParagraphs(CString& html);
    // "<td>" as a block, the entries' cell contents, "</td>" as text.
    virtual void WriteHtmlCell(IHtmlSink* pSink);
    // Replaces the text by the whole RTF document: the header, the entries, "}".
    virtual void GetRtf(CString& rtf);
    // Does nothing; it keeps its place among the outputs.
    virtual void ReservedOutput() {}
    // Plain-text lines appended to the array; the flag goes to every entry.
    virtual void GetTextLines(CStringArray* pLines, int flag);

    virtual int GetGapAboveFooter() const { return m_GapAboveFooter; }
    virtual void SetGapAboveFooter(int gap) { m_GapAboveFooter = gap; }
    virtual int GetGapBelowHeader() const { return m_GapBelowHeader; }
    virtual void SetGapBelowHeader(int gap) { m_GapBelowHeader = gap; }
    virtual CString GetFooterLeft() const { return m_FooterLeft; }
    virtual void SetFooterLeft(const CString& text) { m_FooterLeft = text; }
    virtual CString GetFooterRight() const { return m_FooterRight; }
    virtual void SetFooterRight(const CString& text) { m_FooterRight = text; }
    virtual int GetFooterHeight() const { return m_FooterHeight; }
    virtual void SetFooterHeight(int height) { m_FooterHeight = height; }
    virtual int GetHeaderHeight() const { return m_HeaderHeight; }
    virtual void SetHeaderHeight(int height) { m_HeaderHeight = height; }
    virtual int GetHeaderOnFirstPage() const { return m_HeaderOnFirstPage; }
    virtual void SetHeaderOnFirstPage(int flag) { m_HeaderOnFirstPage = flag; }
    virtual CString GetHeaderLeft() const { return m_HeaderLeft; }
    virtual void SetHeaderLeft(const CString& text) { m_HeaderLeft = text; }
    virtual CString GetHeaderRight() const { return m_HeaderRight; }
    virtual void SetHeaderRight(const CString& text) { m_HeaderRight = text; }
    virtual int GetFooterRule() const { return m_FooterRule; }
    virtual void SetFooterRule(int flag) { m_FooterRule = flag; }
    virtual int GetHeaderRule() const { return m_HeaderRule; }
    virtual void SetHeaderRule(int flag) { m_HeaderRule = flag; }
    virtual int GetPageWidth() const { return m_PageWidth; }
    virtual void SetPageWidth(int width) { m_PageWidth = width; }
    virtual int GetPageHeight() const { return m_PageHeight; }
    virtual void SetPageHeight(int height) { m_PageHeight = height; }
    virtual int GetLeftMargin() const { return m_LeftMargin; }
    virtual void SetLeftMargin(int margin) { m_LeftMargin = margin; }
    virtual int GetTopMargin() const { return m_TopMargin; }
    virtual void SetTopMargin(int margin) { m_TopMargin = margin; }
    virtual int GetRightMargin() const { return m_RightMargin; }
    virtual void SetRightMargin(int margin) { m_RightMargin = margin; }
    virtual int GetBottomMargin() const { return m_BottomMargin; }
    virtual void SetBottomMargin(int margin) { m_BottomMargin = margin; }
    virtual int GetHeaderFontSize() const { return m_HeaderFontSize; }
    virtual void SetHeaderFontSize(int size) { m_HeaderFontSize = size; }

    // The add operations create the entry list on first use, set the report as the
    // entry's report and append the entry. Text and heading entries take the report's
    // style class unless said otherwise.
    // A level-1 heading, space before 60.
    virtual void AddHeading(const CString& text);
    // A level-2 heading, space before 90.
    virtual void AddHeading2(const CString& text);
    // A level-1 heading at a fixed position in centimetres, without a style class.
    virtual void AddHeadingAt(const CString& text, double x, double y);
    // The report takes the entry over; a null entry adds nothing.
    virtual void AddEntry(CBerichteintrag* pEntry);
    virtual void AddText(const CString& text, int extraValue, int indent, int spaceAfter);
    virtual void AddBoldText(const CString& text, int extraValue, int indent, int spaceAfter);
    // One body text per line (carriage returns dropped); a size mark at the start of
    // the text goes in front of every line. Lines over 8192 characters are broken at
    // the next blank. The first line opens, the last closes a styled HTML division.
    virtual void AddTextLines(const CString& text, int extraValue, int indent, int spaceAfter);
    virtual void AddSmallText(const CString& text, int extraValue, int indent, int spaceAfter);
    // A body text with its own style class; indent 20, space after 20.
    virtual void AddStyledText(const CString& styleClass, const CString& text);
    // A body text at a fixed position in centimetres, without a style class.
    virtual void AddTextAt(const CString& text, double x, double y, int extraValue, int indent,
                           int spaceAfter);

    // Copied into text and heading entries when they are added; their HTML class.
    virtual CString GetStyleClass() const { return m_StyleClass; }
    virtual void SetStyleClass(const CString& styleClass) { m_StyleClass = styleClass; }
    virtual void AddObject(CObject* pObject);
    virtual int GetMorePages() const { return m_MorePages; }
    virtual void SetMorePages(int flag) { m_MorePages = flag; }
    virtual int GetPageCounter() const { return m_PageCounter; }
    virtual void SetPageCounter(int page) { m_PageCounter = page; }
    // The page whose content a layout pass draws; 0 draws none. "[Seite]" shows it.
    virtual int GetPageToDraw() const { return m_PageToDraw; }
    virtual void SetPageToDraw(int page) { m_PageToDraw = page; }
    virtual IHeaderFooterOverride* GetHeaderFooterOverride() const { return m_pHeaderFooterOverride.get(); }
    // The report owns the object from now on; one set before is deleted.
    virtual void SetHeaderFooterOverride(IHeaderFooterOverride* pOverride);
    // "[Seiten]" shows it.
    virtual int GetTotalPages() const { return m_TotalPages; }
    virtual void SetTotalPages(int pages) { m_TotalPages = pages; }
    virtual int GetPreviewFlag() const { return m_PreviewFlag; }
    virtual void SetPreviewFlag(int flag) { m_PreviewFlag = flag; }
    virtual double GetSmallTextSize() const { return m_SmallTextSize; }
    virtual void SetSmallTextSize(double size) { m_SmallTextSize = size; }
    virtual double GetHeadingSize() const { return m_HeadingSize; }
    virtual void SetHeadingSize(double size) { m_HeadingSize = size; }
    virtual double GetHeading2Size() const { return m_Heading2Size; }
    virtual void SetHeading2Size(double size) { m_Heading2Size = size; }
    // The drawing position; y grows downwards.
    virtual int GetPosX() const { return m_X; }
    virtual void SetPosX(int x) { m_X = x; }
    virtual int GetPosY() const { return m_Y; }
    virtual void SetPosY(int y) { m_Y = y; }

    // The entries go and the drawing position returns to 0, 0; page set-up, counters
    // and texts stay. Done before every refill.
    virtual void Clear();
    // Deletes every entry and the list; the report has no entry list afterwards.
    virtual void DeleteEntries();
    // The text with "[Seite]" as the page to draw, "[Seiten]" as the total pages, and
    // "[Druckdatum]" and "[Datum]" as today's date in the user's short form
    // ("ää.ää.ääää" when the clock gives no date). Exact and case-sensitive.
    virtual CString ReplacePlaceholders(const CString& text) const;
    // Asks the entry for its items: with too few (at most 1 when two are needed, else
    // none) the entry is deleted, the caller's pointer cleared and the fallback added as
    // a text; otherwise the heading, when there is one, as a level-2 heading and then
    // the entry.
    virtual void AddEntryWithHeading(CBerichteintrag*& pEntry, int needsTwo, const CString& heading,
                                     const CString& fallback);

    // The entries in output order; null before the first add operation.
    const CObArray* GetEntries() const { return m_pEntries.get(); }

    // The page layout on a device context. A pass starts with the page counter at 1 and
    // walks every entry from the top of the first page; page breaks raise the counter,
    // and only what falls on the page to draw is written (0 writes no entry).
    // The x of the left margin, the logo, the header and footer, then every entry's
    // Measure and every entry's Draw; nothing without a device context.
    virtual void DrawPage(CDC* pDC);
    // The logo picture at the logo position, only on page 1 and only from a local file;
    // its size follows the resolution stored in the file (96 dpi when none is).
    virtual void DrawLogo(CDC* pDC);
    // The header (left out on page 1 when the flag says so) and the footer in the header
    // font, whose line height becomes the header and footer height; then y to the body
    // start. An existing override file in the program's folder leaves out both.
    virtual void DrawHeaderFooter(CDC* pDC);
    // y moves down by the amount; past the body end the page breaks and y starts again
    // at the body start, the amount not carried over.
    virtual void Advance(CDC* pDC, int amount, CBerichteintrag* pEntry);
    // Breaks the page when the amount no longer fits below y.
    virtual void EnsureRoom(CDC* pDC, int amount, CBerichteintrag* pEntry);
    // y stands at the body start, as after the header and every page break: the first
    // entry of a page adds no space before.
    virtual bool IsAtPageTop() const;
    virtual void MeasureEntries(CDC* pDC);
    // Every entry's hook at the start and the end of a print job.
    virtual void BeginPrinting();
    virtual void EndPrinting();

    // The y of the first line of every page, and the greatest y at which a line may start.
    int GetBodyStart() const { return m_TopMargin + m_HeaderHeight + m_GapBelowHeader; }
    int GetBodyEnd() const { return m_PageHeight - m_BottomMargin - m_FooterHeight - m_GapAboveFooter; }

private:
    // The page counter raised, y at the body start, the entry told of the new page.
    void BreakPage(CDC* pDC, CBerichteintrag* pEntry);
    // Appends the entry, made the report's own, creating the list on first use.
    void Append(CBerichteintrag* pEntry);
    // Hands each report entry in order to the operation, the count read at every step
    // since an entry may add to the report. False when an entry's framework exception
    // ended the walk; the exception is dropped, as the output carries on after the walk.
    bool ForEachEntry(const std::function<void(CBerichteintrag&)>& operation) const;
    // The walks of the line and text outputs: an entry that fails leaves what the
    // entries before it gave, nothing of its own.
    void AppendEntryLines(CStringArray* pLines, const std::function<void(CBerichteintrag&)>& append) const;
    void AppendEntryText(CString& text, const std::function<void(CBerichteintrag&)>& append) const;

    CObArray m_Objects;
    std::unique_ptr<CObArray> m_pEntries;
    int m_LogoX = 0;
    int m_LogoY = 0;
    CString m_LogoFile;
    double m_TextSize = 10.0;
    CString m_InfoText1;
    CString m_InfoText2;
    int m_TextIndent = 0;
    CString m_InfoText3;
    CString m_InfoText4;
    CString m_InfoText5;
    int m_GapAboveFooter = 40;
    int m_GapBelowHeader = 40;
    CString m_FooterLeft;
    CString m_FooterRight = L"[Seite]/[Seiten]";
    int m_FooterHeight = 40;
    int m_HeaderHeight = 140;
    int m_HeaderOnFirstPage = 1;
    CString m_HeaderLeft;
    CString m_HeaderRight = L"[Druckdatum]";
    int m_FooterRule = 1;
    int m_HeaderRule = 1;
    int m_PageWidth = 600;
    int m_PageHeight = 0;
    int m_LeftMargin = 40;
    int m_TopMargin = 120;
    int m_RightMargin = 40;
    int m_BottomMargin = 40;
    int m_HeaderFontSize = 9;
    CString m_StyleClass;
    int m_MorePages = 0;
    int m_PageCounter = 0;
    int m_PageToDraw = 0;
    std::unique_ptr<IHeaderFooterOverride> m_pHeaderFooterOverride;
    int m_TotalPages = 1;
    int m_PreviewFlag = 0;
    double m_SmallTextSize = 8.0;
    double m_HeadingSize = 13.0;
    double m_Heading2Size = 12.0;
    int m_X = 0;
    int m_Y = 0;
};

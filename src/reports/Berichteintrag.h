#pragma once
// One entry of a report: it renders itself in every output form of the report (HTML
// block, paragraph, table-cell content, RTF, LaTeX, plain-text lines) and, through the
// page layout, on a device context. The base renders nothing; the text kinds and the
// entry kinds of the component that fills reports override what they offer.
//
// Every kind answers the run-time class of CBerichteintrag, which is how a report tells
// its entries from other objects in its list.

#include "platform/CString.h"
#include "platform/Object.h"

class CBericht;
class CDC;
class CStringArray;
class IHtmlSink;

// How many quoted passages WrapQuoted pairs at most in one text.
inline constexpr int maxQuotedPairs = 9999;

class CBerichteintrag : public CObject
{
    DECLARE_DYNAMIC(CBerichteintrag)
public:
    CBerichteintrag() = default;
    ~CBerichteintrag() override = default;

    // Reports are not stored.
    void Serialize(CArchive& ar) override;

    // The report's generic line output: AppendTextLines with the same arguments.
    virtual void AppendLines(CStringArray* pLines, BYTE flag);
    virtual void WriteHtml(IHtmlSink* pSink) const;
    virtual void AppendHtmlParagraph(CString& html) const;
    virtual void WriteHtmlCellText(IHtmlSink* pSink) const;
    virtual void AppendRtf(CString& rtf) const;
    virtual void AppendLatex(CString& latex) const;
    // Adds the entry's plain-text lines; without an array nothing happens.
    virtual void AppendTextLines(CStringArray* pLines, int flag) const;

    virtual CBericht* GetReport() const { return m_pReport; }
    virtual void SetReport(CBericht* pReport) { m_pReport = pReport; }

    // Measure and Draw belong to the page layout; the base measures and draws nothing.
    virtual void Measure(CDC* /*pDC*/) {}
    // Hooks at the start and end of a print job and for dropping working data.
    virtual void BeginPrinting() {}
    virtual void ClearData() {}
    virtual void EndPrinting() {}

    // Turns the lines of the text that begin with the mark into the items of a LaTeX
    // list environment, the text changed in place; lines end in CR LF afterwards.
    virtual void LatexList(CString& text, const CString& mark, const CString& environment) const;

    virtual void Draw(CDC* /*pDC*/) {}

    // The number of items an entry holds; a report leaves out an entry with too few
    // (CBericht::AddEntryWithHeading). The kinds of this program hold none.
    virtual int GetItemCount() const { return 0; }

    // The report's text size in whole points; 0 outside a report.
    virtual int GetBaseFontSize() const;

    // Called at every page break of the layout.
    virtual void PageStarted(CDC* /*pDC*/) {}

    // EscapeLatex, then "*" lines as "itemize" and "\#" lines as "enumerate".
    virtual CString ToLatex(CString text) const;
    // The text as LaTeX reads it: its special characters escaped, quoted passages in
    // \enquote, umlauts and sharp s as babel's shorthands, "<i>" and "<b>" with their
    // closing tags as font groups and "..." as \ldots{}.
    virtual void EscapeLatex(CString& text) const;
    // Pairs the marks of the text from the left: the first of each pair becomes the
    // opening, the second the closing; an unpaired last mark becomes the replacement.
    // After maxQuotedPairs pairs the rest of the text stays as it is.
    virtual void WrapQuoted(CString& text, const CString& mark, const CString& opening,
                            const CString& closing, const CString& replacement) const;

private:
    CBericht* m_pReport = nullptr; // not owned
};

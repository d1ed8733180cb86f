// The report's page layout on the recording canvas of a 600 dpi printer page of
// 4800 x 6600 device units: fonts, header and footer, page breaks, positioned texts,
// the logo and the passes of a print job.
#include "CStringPrinting.h"

#include "../foundation/system/files/ScratchFolder.h"
#include "foundation/system/processes/Exec.h"
#include "platform/DC.h"
#include "platform/RecordingCanvas.h"
#include "reports/Bericht.h"
#include "reports/BerichtTextKinds.h"
#include "reports/HeaderFooterOverride.h"
#include "reports/ReportFont.h"
#include "reports/ReportPasses.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Text heights on this canvas: the header font (9 pt) 75, body text (10 pt) 83, level-1
// headings (13 pt) 108; a character is half as wide.
constexpr int headerLine = 75;
// From points to device units: 10 x 600 / 72 = 83.3 gives 83, 13 x 600 / 72 = 108.3 gives 108, and
// 9 x 600 / 72 is exactly 75.
constexpr int bodyLetter = 83;
constexpr int headingLetter = 108;

CRecordingCanvas PrinterCanvas()
{
    CRecordingCanvas canvas;
    // The printing flag matters as much as the resolution: without it the font height is worked
    // out by the screen's rule, as the ReportFont cases show.
    canvas.deviceFacts = {.dpiX = 600, .dpiY = 600, .width = 4800, .height = 6600, .printing = true};
    return canvas;
}

struct Written
{
    CString text;
    int x;
    int y;
};

std::vector<Written> TextsOf(const CRecordingCanvas& canvas)
{
    std::vector<Written> texts;
    // The texts stay in drawing order, on which the tests with an index rely: header left, header
    // right, footer left, footer right. An empty side is recorded as well, so a painted header and
    // footer give four texts.
    for (const CanvasCall& call : canvas.Of(CanvasCall::DeviceText))
        texts.push_back({call.text, call.points[0].x, call.points[0].y});
    return texts;
}

// The body words the pass wrote: every text but the header's and the footer's.
std::vector<CString> WordsOf(const CRecordingCanvas& canvas)
{
    std::vector<CString> words;
    // The first letter alone decides, so a header or footer text used with this helper must not
    // begin with a small w.
    for (const Written& text : TextsOf(canvas))
        if (text.text.Left(1) == L"w")
            words.push_back(text.text);
    return words;
}

CString Word(int i)
{
    CString word;
    // Three digits make the words equally wide up to 999: 7 becomes w007.
    word.Format(L"w%03d", i);
    return word;
}

// One body text per word, each its own line.
void AddWords(CBericht& report, int count)
{
    // An entry takes one line of 83 units and 20 after it, 103 together. Under a painted header
    // the body runs from 235 to 6445, so a page holds 60 words.
    for (int i = 1; i <= count; ++i)
        report.AddText(Word(i), 0, 5, 20);
}

// The report laid out as the page's own pass would lay it out up to the entries.
void StartPage(CBericht& report, CDC& dc, int page)
{
    report.SetPageWidth(dc.GetDeviceCaps(HORZRES));
    report.SetPageHeight(dc.GetDeviceCaps(VERTRES));
    // An entry is written while the page counter equals the page to draw. The counter therefore
    // starts at 1 and goes up at each break, and with page 0 to draw no entry is written.
    report.SetPageToDraw(page);
    report.SetPageCounter(1);
}

// The report looks for this name in the program folder and deletes the object itself, so a test
// hands over one made with new.
class COverrideFile : public IHeaderFooterOverride
{
public:
    explicit COverrideFile(const CString& name) : m_Name(name) {}
    CString GetFileName() const override { return m_Name; }

private:
    CString m_Name;
};

TEST(ReportFont, TheHeightFollowsTheDeviceAndItsMapMode)
{
    // Heights are negative because LOGFONT then means the character height without the internal
    // leading. The screen rounds, 11 x 96 / 72 = 14.67 to 15, while the printer cuts the same
    // value to 14 and 9 x 300 / 72 = 37.5 to 37. A freely scaled printer page counts as 96 dpi, so
    // 10 pt gives 13 there and not 83.
    const struct
    {
        const char* device;
        int dpi;
        bool printing;
        int mapMode;
        int points;
        LONG height;
    } cases[] = {
        {"screen at 96 dpi", 96, false, MM_TEXT, 10, -13},
        {"screen rounds as MulDiv does", 96, false, MM_TEXT, 11, -15},
        {"printer scaled freely takes 96 dpi", 600, true, MM_ANISOTROPIC, 10, -13},
        {"printer at 600 dpi", 600, true, MM_TEXT, 10, -83},
        {"printer cuts toward zero", 96, true, MM_TEXT, 11, -14},
        {"printer in a metric mode", 300, true, MM_LOMETRIC, 9, -37},
    };
    for (const auto& c : cases)
    {
        CRecordingCanvas canvas;
        canvas.deviceFacts = {
            .dpiX = c.dpi, .dpiY = c.dpi, .width = 100, .height = 100, .printing = c.printing};
        CDC dc(&canvas);
        dc.SetMapMode(c.mapMode);
        const LOGFONTW logFont = ReportLogFont(dc, c.points, FW_BOLD);
        EXPECT_EQ(logFont.lfHeight, c.height) << c.device;
        EXPECT_EQ(CString(logFont.lfFaceName), CString(L"Helvetica")) << c.device;
        EXPECT_EQ(logFont.lfWeight, FW_BOLD) << c.device;
        // One sum covers four fields that must be 0; a width of 0 leaves the width to the font's
        // own proportions.
        EXPECT_EQ(logFont.lfWidth + logFont.lfItalic + logFont.lfUnderline + logFont.lfCharSet, 0)
            << c.device;
    }
}

TEST(ReportLayout, TheHeaderHeightBecomesTheLineHeightOfTheHeaderFont)
{
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    StartPage(report, dc, 1);
    // Before anything is painted the report's preset heights count: top margin 120, header 140 and
    // gap 40 give 300; below, bottom margin, footer and gap of 40 each give 6480.
    EXPECT_EQ(report.GetBodyStart(), 120 + 140 + 40);
    EXPECT_EQ(report.GetBodyEnd(), 6600 - 40 - 40 - 40);

    report.DrawHeaderFooter(&dc);
    // Painting replaces the preset 140 and 40 by the measured 75, which moves the body to 235 and
    // 6445. Positions worked out before this call are therefore out of date after it.
    EXPECT_EQ(report.GetHeaderHeight(), headerLine);
    EXPECT_EQ(report.GetFooterHeight(), headerLine);
    EXPECT_EQ(report.GetBodyStart(), 120 + headerLine + 40);
    EXPECT_EQ(report.GetBodyEnd(), 6600 - 40 - headerLine - 40);
    EXPECT_EQ(report.GetPosY(), report.GetBodyStart());
}

TEST(ReportLayout, HeaderAndFooterStandAtTheMarginsWithTheirRules)
{
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    report.SetHeaderLeft(L"Kopf");
    // The placeholder takes the page to draw, here 2, although StartPage leaves the page counter
    // at 1.
    report.SetHeaderRight(L"Seite [Seite]");
    report.SetFooterLeft(L"Fuß");
    report.SetTotalPages(3);
    StartPage(report, dc, 2);
    report.DrawHeaderFooter(&dc);

    const int footerY = 6600 - headerLine - 40;
    const std::vector<Written> texts = TextsOf(canvas);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, CString(L"Kopf"));
    EXPECT_EQ(texts[0].x, 40);
    EXPECT_EQ(texts[0].y, 120);
    // Right-aligned: the text ends at the right margin.
    EXPECT_EQ(texts[1].text, CString(L"Seite 2"));
    // Half of 75 is 37 in whole numbers, so seven characters take 259 units: the text begins at
    // 4501 and ends at 4760.
    EXPECT_EQ(texts[1].x, 4800 - 40 - 7 * (headerLine / 2));
    EXPECT_EQ(texts[1].y, 120);
    EXPECT_EQ(texts[2].text, CString(L"Fuß"));
    EXPECT_EQ(texts[2].y, footerY);
    // No right footer was set, so the report's preset text is filled in with page 2 and the total
    // of 3.
    EXPECT_EQ(texts[3].text, CString(L"2/3"));
    EXPECT_EQ(texts[3].x, 4800 - 40 - 3 * (headerLine / 2));
    EXPECT_EQ(texts[3].y, footerY);
    for (const CanvasCall& call : canvas.Of(CanvasCall::DeviceText))
        EXPECT_EQ(call.deviceFont.height, -headerLine);

    const std::vector<CanvasCall> rules = canvas.Of(CanvasCall::DeviceLine);
    ASSERT_EQ(rules.size(), 2u);
    // The header's rule lies directly under its text line, at 195, and the footer's at the top of
    // its text, at 6485; both run from margin to margin.
    EXPECT_EQ(rules[0].points, (std::vector<CanvasPoint>{{40, 120 + headerLine}, {4760, 120 + headerLine}}));
    EXPECT_EQ(rules[1].points, (std::vector<CanvasPoint>{{40, footerY}, {4760, footerY}}));
}

TEST(ReportLayout, WithoutHeaderOnTheFirstPageOnlyTheFooterIsPaintedThere)
{
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    report.SetHeaderLeft(L"Kopf");
    report.SetHeaderOnFirstPage(0);
    StartPage(report, dc, 1);
    report.DrawHeaderFooter(&dc);

    const int footerY = 6600 - headerLine - 40;
    for (const Written& text : TextsOf(canvas))
        EXPECT_EQ(text.y, footerY);
    ASSERT_EQ(canvas.Of(CanvasCall::DeviceLine).size(), 1u);
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceLine)[0].points[0].y, footerY);
    // The header's line height is taken over although nothing is painted: 120 + 75 + 40 = 235, not
    // the 300 of the preset height.
    EXPECT_EQ(report.GetPosY(), 120 + headerLine + 40) << "the body starts below the header's place";

    canvas.calls.clear();
    // The same report goes on to page 2, which shows that the setting holds for page 1 alone and
    // leaves no trace in the report.
    StartPage(report, dc, 2);
    report.DrawHeaderFooter(&dc);
    EXPECT_EQ(TextsOf(canvas).size(), 4u) << "page 2 has its header";
}

TEST(ReportLayout, AnOverrideFileInTheProgramFolderLeavesOutHeaderAndFooter)
{
    // The process id keeps test runs going on at the same time from sharing a file in the program
    // folder.
    const std::string name = "report-override-test-" + std::to_string(::getpid()) + ".txt";
    const std::filesystem::path path = std::filesystem::path(GetProgramFolder().GetString()) / name;
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    report.SetHeaderFooterOverride(new COverrideFile(CString(name.c_str())));
    StartPage(report, dc, 1);

    report.DrawHeaderFooter(&dc);
    EXPECT_EQ(TextsOf(canvas).size(), 4u) << "no such file yet";

    canvas.calls.clear();
    // The first painting has set both heights to 75. They are put back to the preset values so
    // that the checks below can tell whether the second call touches them.
    report.SetHeaderHeight(140);
    report.SetFooterHeight(40);
    CScratchFolder::Write(path.string(), "Seite");
    report.DrawHeaderFooter(&dc);
    // Removed before the checks, because the file lies in the program folder and not in a scratch
    // folder that cleans up after itself.
    std::filesystem::remove(path);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(report.GetHeaderHeight(), 140);
    EXPECT_EQ(report.GetFooterHeight(), 40);
    // The drawing position is still moved to the body start, here with the unmeasured header: 120
    // + 140 + 40.
    EXPECT_EQ(report.GetPosY(), 300);
}

// Draws the entry with y just before it, on a page without painted header and footer,
// whose body ends at 6600 - 120 = 6480. Answers the page counter after the entry.
int PagesAfter(CBericht_Textdef* pEntry, int y, CRecordingCanvas& canvas)
{
    CDC dc(&canvas);
    CBericht report;
    // The report takes the entry over and deletes it when this function returns, so the caller
    // must not use the pointer afterwards.
    report.AddEntry(pEntry);
    // Page 2 is to be drawn while the counter stands at 1, so the entry stays invisible unless its
    // own break carries it to page 2.
    StartPage(report, dc, 2);
    report.SetPosX(40);
    report.SetPosY(y);
    pEntry->Draw(&dc);
    return report.GetPageCounter();
}

TEST(ReportLayout, AnEntryStartsANewPageWhenItsKeptLinesNoLongerFit)
{
    // With nothing painted the preset footer height of 40 counts. A heading needs 60 + 20 + 3 x
    // 108 = 404 units, so it fits at 6076 and breaks at 6077; a text needs 103, so it fits at 6377
    // and breaks at 6378.
    const int bodyEnd = 6480;
    const struct
    {
        const char* entry;
        bool heading;
        int y;
        bool breaks;
    } cases[] = {
        // A level-1 heading: space before 60, then room for 20 + 3 x A.
        {"heading that fits", true, bodyEnd - 60 - 20 - 3 * headingLetter, false},
        {"heading one unit too low", true, bodyEnd - 60 - 20 - 3 * headingLetter + 1, true},
        // A body text without space before: room for 20 + A.
        {"text that fits", false, bodyEnd - 20 - bodyLetter, false},
        {"text one unit too low", false, bodyEnd - 20 - bodyLetter + 1, true},
    };
    for (const auto& c : cases)
    {
        CBericht_Textdef* pEntry = nullptr;
        if (c.heading)
        {
            pEntry = new CBericht_Ueberschrift; // the report's
            // The bare object does not get the space that AddHeading would give it, so it is set
            // here.
            pEntry->SetSpaceBefore(60);
        }
        else
        {
            pEntry = new CBericht_Text; // the report's
        }
        pEntry->SetText(L"Wort");
        CRecordingCanvas canvas = PrinterCanvas();
        const int pages = PagesAfter(pEntry, c.y, canvas);
        EXPECT_EQ(pages, c.breaks ? 2 : 1) << c.entry;
        // Page 2 is drawn: the word shows only when the entry went to it, at its top.
        const std::vector<Written> texts = TextsOf(canvas);
        ASSERT_EQ(texts.size(), c.breaks ? 1u : 0u) << c.entry;
        if (c.breaks)
        {
            // The new page starts at 120 + 140 + 40 = 300 without the heading's space before; x is
            // the left margin 40 plus the indent 5.
            EXPECT_EQ(texts[0].y, 300) << c.entry;
            EXPECT_EQ(texts[0].x, 45) << c.entry;
        }
    }
}

TEST(ReportLayout, WordsWrapAtTheRightMarginAndALongWordRunsPastIt)
{
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    // 41 units a character: "aaaa " takes 205, so the line from 45 to 4760 holds 23.
    CString text;
    // 23 words of 205 units take 4715 and end exactly at the margin, 45 + 4715 = 4760, so the 24th
    // word opens the second line.
    for (int i = 0; i < 24; ++i)
        text += L"aaaa ";
    text += CString(L'b', 200);
    report.AddText(text, 0, 5, 20);
    StartPage(report, dc, 1);
    report.DrawPage(&dc);

    std::vector<Written> words;
    for (const Written& written : TextsOf(canvas))
        if (written.text.Left(1) == L"a" || written.text.Left(1) == L"b")
            words.push_back(written);
    ASSERT_EQ(words.size(), 25u);
    const int top = 120 + headerLine + 40;
    EXPECT_EQ(words[0].x, 45);
    EXPECT_EQ(words[0].y, top);
    EXPECT_EQ(words[22].x, 45 + 22 * 205);
    EXPECT_EQ(words[22].y, top);
    EXPECT_EQ(words[23].x, 45);
    EXPECT_EQ(words[23].y, top + bodyLetter);
    EXPECT_EQ(words[24].x, 45) << "the long word starts a line of its own";
    EXPECT_EQ(words[24].y, top + 2 * bodyLetter);
    EXPECT_GT(words[24].x + 200 * 41, 4760) << "and is not cut";
    // Two line advances lead to the third line; finishing the entry adds that line's height and
    // the 20 units after it.
    EXPECT_EQ(report.GetPosY(), top + 2 * bodyLetter + 20 + bodyLetter);
}

TEST(ReportLayout, APositionedTextMovesTheDrawingPositionForTheEntriesAfterIt)
{
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    report.AddText(L"w001", 0, 5, 20);
    report.AddTextAt(L"w002", 2.5, 4.0, 0, 10, 20);
    report.AddText(L"w003", 0, 30, 20);
    StartPage(report, dc, 1);
    report.DrawPage(&dc);

    // 2.5 cm and 4 cm at 600 dpi: 2500 x 600 / 2540 and 4000 x 600 / 2540, rounded.
    const std::vector<Written> texts = TextsOf(canvas);
    std::vector<Written> words;
    for (const Written& written : texts)
        if (written.text.Left(1) == L"w")
            words.push_back(written);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].x, 45);
    EXPECT_EQ(words[1].x, 591 + 10);
    EXPECT_EQ(words[1].y, 945);
    // The indent of the third text counts from the x of the positioned one, 591, and no longer
    // from the left margin; its y follows below in the same way.
    EXPECT_EQ(words[2].x, 591 + 30);
    EXPECT_EQ(words[2].y, 945 + 20 + bodyLetter);
}

TEST(ReportLayout, TheFirstTextOfEveryPageLeavesOutItsSpaceBefore)
{
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    // With the 30 units set below, an entry takes 133, so fewer than 50 fit into the 6210 units of
    // a body and page 2 is reached.
    AddWords(report, 120);
    for (INT_PTR i = 0; i < report.GetEntries()->GetSize(); ++i)
        static_cast<CBericht_Textdef*>(report.GetEntries()->GetAt(i))->SetSpaceBefore(30);
    for (int page : {1, 2})
    {
        canvas.calls.clear();
        RunPagePass(report, dc, page, 0);
        const std::vector<Written> texts = TextsOf(canvas);
        const auto first =
            std::find_if(texts.begin(), texts.end(), [](const Written& w) { return w.text.Left(1) == L"w"; });
        ASSERT_NE(first, texts.end()) << page;
        EXPECT_EQ(first->y, report.GetBodyStart()) << page;
        // The number is checked besides GetBodyStart, because the comparison above would also hold
        // if the body start itself were wrong.
        EXPECT_EQ(first->y, 120 + headerLine + 40) << page;
    }
}

TEST(ReportPasses, TheCountingPassWritesNoWordAndCountsThePages)
{
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    AddWords(report, 150);
    report.SetLogoFile(L"/nonexistent/logo.png");

    // 150 words at 60 a page fill pages of 60, 60 and 30. The pass goes through the breaks with
    // page 0 to draw, so the counter moves on without a word being written.
    const int pages = RunCountingPass(report, dc);
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(report.GetTotalPages(), 3);
    EXPECT_EQ(report.GetPageCounter(), 3);
    EXPECT_EQ(report.GetMorePages(), 1) << "set at the first break";
    EXPECT_TRUE(WordsOf(canvas).empty());
    EXPECT_TRUE(canvas.Of(CanvasCall::StretchPicture).empty());
    const std::vector<Written> texts = TextsOf(canvas);
    // Header and footer are painted once, not at each break; painting them replaces the preset
    // heights by the measured ones, on which the body limits depend.
    ASSERT_EQ(texts.size(), 4u) << "the header and footer of page 1";
    EXPECT_EQ(texts[3].text, CString(L"0/1")) << "page to draw 0, total pages not yet counted";
}

TEST(ReportPasses, EachPagePassWritesItsOwnWordsAndTellsWhetherMoreFollow)
{
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    AddWords(report, 150);
    // The counting pass has to come first: it stores the total that the footers of the page passes
    // show, such as 2/3.
    ASSERT_EQ(RunCountingPass(report, dc), 3);

    std::vector<CString> all;
    std::vector<bool> more;
    for (int page = 1; page <= 3; ++page)
    {
        canvas.calls.clear();
        // Each pass runs through the same report from its start and writes only its own page, so
        // the canvas is emptied before it and the words are collected across the passes.
        more.push_back(RunPagePass(report, dc, page, 0));
        const std::vector<CString> words = WordsOf(canvas);
        EXPECT_FALSE(words.empty()) << page;
        all.insert(all.end(), words.begin(), words.end());
        if (page == 2)
        {
            const std::vector<Written> texts = TextsOf(canvas);
            ASSERT_GE(texts.size(), 4u);
            EXPECT_EQ(texts[3].text, CString(L"2/3"));
        }
    }
    EXPECT_EQ(more, (std::vector<bool>{true, true, false}));
    // The count and the order below together show that no word is lost or written twice at a page
    // break.
    ASSERT_EQ(all.size(), 150u) << "every word on exactly one page";
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(all[i], Word(i + 1));
}

TEST(ReportPasses, AOnePageReportGivesOnePage)
{
    CRecordingCanvas canvas = PrinterCanvas();
    CDC dc(&canvas);
    CBericht report;
    AddWords(report, 5);
    EXPECT_EQ(RunCountingPass(report, dc), 1);
    // The mark for further pages is set at a break, and five entries of 103 units cause none.
    EXPECT_EQ(report.GetMorePages(), 0);
    canvas.calls.clear();
    EXPECT_FALSE(RunPagePass(report, dc, 1, 0));
    EXPECT_EQ(WordsOf(canvas).size(), 5u);
}

TEST(ReportPasses, ACountingPassWithoutOutputMeasuresOnTheAttributeDevice)
{
    CRecordingCanvas printer = PrinterCanvas();
    // The device has no canvas to draw on and takes its resolution, page size and text widths from
    // the printer, so the count comes out as in a pass that draws.
    CDC counting(nullptr, &printer);
    CBericht report;
    AddWords(report, 150);
    EXPECT_EQ(RunCountingPass(report, counting), 3);
    EXPECT_TRUE(printer.calls.empty()) << "nothing drawn on the printer outside a page";
}

class ReportLogo : public ::testing::Test
{
protected:
    ReportLogo() : m_Path(CString((m_Folder / "logo.png").c_str()))
    {
        // The content does not matter: the file has to exist on disk, while the picture's size
        // comes from the canvas's table under the same path. Both entries are needed for a logo to
        // be drawn.
        CScratchFolder::Write(m_Folder / "logo.png", "picture");
        m_Canvas.pictures[m_Path.GetString()] = {.width = 192, .height = 96};
    }
    std::vector<CanvasCall> LogoDrawn(const CString& file, int page)
    {
        // Emptied at each call, so the answer holds the drawings of this page alone although the
        // canvas serves the whole test.
        m_Canvas.calls.clear();
        CDC dc(&m_Canvas);
        CBericht report;
        report.SetLogoX(100);
        report.SetLogoY(50);
        report.SetLogoFile(file);
        report.SetPageToDraw(page);
        report.DrawLogo(&dc);
        return m_Canvas.Of(CanvasCall::StretchPicture);
    }

    // Members are built in the order declared here, and m_Path is made from m_Folder, so the
    // folder has to stay first.
    CScratchFolder m_Folder;
    CString m_Path;
    CRecordingCanvas m_Canvas = PrinterCanvas();
};

TEST_F(ReportLogo, TheLogoKeepsItsSizeAtThePicturesResolutionOnPageOne)
{
    // 192 x 96 pixels at 96 dpi are 2 x 1 inches: 1200 x 600 at 600 dpi.
    std::vector<CanvasCall> drawn = LogoDrawn(m_Path, 1);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, m_Path);
    // The rectangle holds left, top, right and bottom: 100 + 1200 and 50 + 600.
    EXPECT_EQ(drawn[0].rect, (CanvasRect{100, 50, 1300, 650}));

    // At 300 dpi: 192 x 2540 / 300 = 1626 hundredths of a millimetre, 384 units.
    m_Canvas.pictures[m_Path.GetString()] = {.width = 192, .height = 96, .dpiX = 300, .dpiY = 300};
    drawn = LogoDrawn(m_Path, 1);
    ASSERT_EQ(drawn.size(), 1u);
    // The height goes the same way: 96 x 2540 / 300 = 813 hundredths of a millimetre, 192 units at
    // 600 dpi.
    EXPECT_EQ(drawn[0].rect, (CanvasRect{100, 50, 100 + 384, 50 + 192}));

    EXPECT_TRUE(LogoDrawn(m_Path, 2).empty()) << "only on page 1";
    EXPECT_TRUE(LogoDrawn(m_Path, 0).empty()) << "not in the counting pass";
}

TEST_F(ReportLogo, OnlyALocalPictureFileIsDrawn)
{
    const CString address = L"http://example.com/logo.png";
    // The canvas knows a picture under this address and under the missing path too, so only the
    // report's own check of the file can keep them from being drawn.
    m_Canvas.pictures[address.GetString()] = {.width = 10, .height = 10};
    const CString missing = CString((m_Folder / "missing.png").c_str());
    m_Canvas.pictures[missing.GetString()] = {.width = 10, .height = 10};
    // The opposite case: the file is on disk, but the canvas has no picture for it.
    const CString notAPicture = CString((m_Folder / "text.txt").c_str());
    CScratchFolder::Write(m_Folder / "text.txt", "text");
    EXPECT_TRUE(LogoDrawn(address, 1).empty());
    EXPECT_TRUE(LogoDrawn(missing, 1).empty());
    EXPECT_TRUE(LogoDrawn(notAPicture, 1).empty());
    EXPECT_TRUE(LogoDrawn(CString((m_Folder.Path()).c_str()), 1).empty()) << "a folder";
}
} // namespace

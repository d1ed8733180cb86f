// What the scan status window shows, without a window: the mode texts, the list of the
// last scans, the page-stack picture and the layout.

#include "documents/DocumentFolderFixture.h"

#include "scanning/RecentScans.h"
#include "scanning/ScanStackPicture.h"
#include "scanning/ScanStatusLayout.h"
#include "scanning/ScanStatusMode.h"
#include "shell/ScanGroup.h"

#include <gtest/gtest.h>

namespace
{
// Builds on the document folder fixture for documents and a clock that can be set, and clears the
// scan group's static state after each test.
class ScanStatusTest : public DocumentFolderTest
{
protected:
    // Both values are static and outlive the test. CurrentMainDocument would otherwise still point
    // to a document of a fixture that is gone.
    ~ScanStatusTest() override
    {
        ScanGroup::ConnectedScanning = 0;
        ScanGroup::CurrentMainDocument = nullptr;
    }

    // Sets a fixed local time on 1 March 2024. List entries begin with the time at which they were
    // added, so the tests set it before an Add whose text they compare.
    void At(int hour, int minute, int second) { m_Clock.SetLocalNow({2024, 3, 1, hour, minute, second, 0}); }

    std::vector<CString> Texts(const CRecentScanList& list)
    {
        std::vector<CString> texts;
        for (const RecentScanEntry& entry : list.GetEntries())
            texts.push_back(entry.Text);
        return texts;
    }
};

TEST_F(ScanStatusTest, TheModeTextFollowsTheScanGroup)
{
    CDokumentendatei* pRechnung = AddDocument(L"Rechnung", L"Rechnung.tif");
    AddFollowPage(*pRechnung, L"Seite 2", L"Rechnung-02.tif");
    AddFollowPage(*pRechnung, L"Seite 3", L"Rechnung-03.tif");
    // Has no label, so the mode text has to fall back on the file name.
    CDokumentendatei* pUnnamed = AddDocument(L"", L"B000007.tif");

    struct Case
    {
        int connected;
        CTreeEntry* pMain;
        const wchar_t* text;
        int pages;
        bool hasDocument;
    };
    // The page count includes the main document: one plus two follow pages gives 3, both in the
    // label and in the last line. In continuous mode a main document that is still set is ignored,
    // so pages are 0 and HasDocument is false.
    const Case cases[] = {
        {1, pRechnung,
         L"Modus: Zusammenhängend scannen\nNächste Seite wird als Folgeseite an „Rechnung (3) “ angehängt.\n"
         L"Bisherige Seiten in diesem Dokument: 3",
         3, true},
        {1, pUnnamed,
         L"Modus: Zusammenhängend scannen\nNächste Seite wird als Folgeseite an „B000007.tif“ angehängt.\n"
         L"Bisherige Seiten in diesem Dokument: 1",
         1, true},
        {1, nullptr, L"Modus: Zusammenhängend scannen\nNächster Scan beginnt ein neues Hauptdokument.", 0, false},
        {0, pRechnung, L"Modus: Fortlaufend scannen\nJeder Scan legt ein eigenes Dokument im Projektbaum an.", 0,
         false},
    };
    for (const Case& c : cases)
    {
        // ReadScanStatusMode takes no arguments and reads these two statics, so they must be set
        // before the call.
        ScanGroup::ConnectedScanning = c.connected;
        ScanGroup::CurrentMainDocument = c.pMain;
        const ScanStatusMode mode = ReadScanStatusMode();
        EXPECT_EQ(mode.Text, CString(c.text));
        EXPECT_EQ(mode.Pages, c.pages);
        EXPECT_EQ(mode.HasDocument, c.hasDocument);
        EXPECT_EQ(mode.Connected, c.connected != 0);
    }
}

TEST_F(ScanStatusTest, TheRecentListKeepsOneEntryPerTargetNewestFirst)
{
    CDokumentendatei* pRechnung = AddDocument(L"Rechnung", L"Rechnung.tif");
    CDokumentendatei* pPage = AddFollowPage(*pRechnung, L"Rückseite", L"Rechnung-02.tif");
    CDokumentendatei* pBrief = AddDocument(L"Brief", L"Brief.tif");
    CRecentScanList list;

    At(9, 5, 1);
    list.Add(pBrief, L"/scan/Brief.tif", false);
    At(9, 5, 2);
    list.Add(pRechnung, L"/scan/Rechnung.tif", false);
    At(9, 5, 3);
    list.Add(pBrief, L"/scan/Brief.tif", false);
    // Three additions leave two entries: adding Brief again removes its 09:05:01 entry and puts it
    // in front with the new time. Rechnung counts its follow page, hence the 2.
    EXPECT_EQ(Texts(list), (std::vector<CString>{L"09:05:03  Brief", L"09:05:02  Rechnung (2) "}));

    At(10, 0, 0);
    // A follow page is a target of its own and does not replace its main document's entry. Its
    // text names the main document first and then the page.
    list.Add(pPage, L"/scan/Rechnung-02.tif", true);
    EXPECT_EQ(list.GetEntries().front().Text, CString(L"10:00:00  Rechnung (2)  – Seite Rückseite"));

    At(10, 0, 1);
    // Without a document the text is made from the path: the file name with its extension in small
    // letters, marked as lying in the scan input.
    list.Add(nullptr, L"/in/B000001.TIF", false);
    EXPECT_EQ(list.GetEntries().front().Text, CString(L"10:00:01  B000001.tif (Scaneingang)"));
    At(10, 0, 2);
    list.Add(nullptr, L"/in/b000001.tif", false);
    // The path differs from the previous one only in case, so it replaces that entry. Left are
    // this file, the follow page, Rechnung and Brief.
    EXPECT_EQ(list.GetEntries().size(), 4u);
    EXPECT_EQ(list.GetEntries().front().Text, CString(L"10:00:02  b000001.tif (Scaneingang)"));
    // Pages without a path are never taken for one another.
    list.Add(nullptr, L"", false);
    list.Add(nullptr, L"", false);
    EXPECT_EQ(list.GetEntries().size(), 6u);
}

TEST_F(ScanStatusTest, TheRecentListHoldsTheFifteenNewest)
{
    CRecentScanList list;
    // One more than the list holds. The sixteenth addition pushes out the oldest, B000001.tif, so
    // the list runs from 16 at the front down to 2 at the back.
    for (int i = 1; i <= 16; ++i)
    {
        At(8, 0, i);
        CString path;
        path.Format(L"/in/B%06d.tif", i);
        list.Add(nullptr, path, false);
    }
    ASSERT_EQ(list.GetEntries().size(), 15u);
    EXPECT_EQ(list.GetEntries().front().Path, CString(L"/in/B000016.tif"));
    EXPECT_EQ(list.GetEntries().back().Path, CString(L"/in/B000002.tif"));
}

TEST_F(ScanStatusTest, AnEntryForgetsADeletedDocumentAndKeepsItsPath)
{
    CDokumentendatei* pBrief = AddDocument(L"Brief", L"Brief.tif");
    CRecentScanList list;
    list.Add(pBrief, L"/scan/Brief.tif", false);
    // Deleting the document has to reach the list, or the entry would keep a dangling pointer. The
    // entry itself stays, because its path is still of use.
    pBrief->Delete();
    ASSERT_EQ(list.GetEntries().size(), 1u);
    EXPECT_EQ(list.GetEntries().front().pDocument, nullptr);
    EXPECT_EQ(list.GetEntries().front().Path, CString(L"/scan/Brief.tif"));
}

using Kind = StackShape::Kind;

// The part of a shape that can be compared exactly: kind, colours and pen. Coordinates are checked
// separately, with a tolerance.
struct ShapeSummary
{
    Kind kind;
    std::uint32_t fill;
    StackPen pen;
    std::uint32_t penColour;
    friend bool operator==(const ShapeSummary&, const ShapeSummary&) = default;
};

// Keeps the order of the shapes, so a page drawn before its shadow would fail. Fill counts only
// for filled shapes and for text, which takes its colour from it; for others it is set to 0, so a
// leftover value makes no difference.
std::vector<ShapeSummary> Summaries(const std::vector<StackShape>& shapes)
{
    std::vector<ShapeSummary> out;
    for (const StackShape& shape : shapes)
        out.push_back({shape.kind, shape.Filled || shape.kind == Kind::text ? shape.Fill : 0, shape.Pen,
                       shape.PenColour});
    return out;
}

// Computed with factors such as 0.14 and 0.48, so compared to a rounding error.
void ExpectPoints(const std::vector<StackPoint>& actual, const std::vector<StackPoint>& expected)
{
    // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

const ShapeSummary shadow{Kind::rectangle, 0x18000000, StackPen::none, 0};
const ShapeSummary textLine{Kind::line, 0, StackPen::solid, 0x968CA5C3};

TEST(ScanStackPicture, ContinuousScanningShowsOneFoldedPage)
{
    // Four pages are passed, but without connected scanning the count is ignored and a single page
    // is drawn.
    const std::vector<StackShape> shapes = BuildScanStackPicture(100, 80, false, 4);
    EXPECT_EQ(Summaries(shapes), (std::vector<ShapeSummary>{
                                     shadow,
                                     {Kind::rectangle, 0xFFFFFFFF, StackPen::solid, 0xFF647D9B},
                                     {Kind::triangle, 0xFFE0EAF8, StackPen::solid, 0xFF647D9B},
                                     textLine,
                                     textLine,
                                     textLine,
                                 }));
    // Centred, 0.48 x 0.68 of the area; the corner g = 0.24 x the smaller side.
    ExpectPoints(shapes[1].Points, {{26, 12.8}, {74, 67.2}});
    // The shadow is the page rectangle moved by 2 to the right and 2 down. The page itself is 48
    // by 54.4, which centred in 100 by 80 starts at 26 and 12.8.
    ExpectPoints(shapes[0].Points, {{28, 14.8}, {76, 69.2}});
    EXPECT_DOUBLE_EQ(shapes[1].PenWidth, 1.3);
    const double g = 0.24 * 48;
    // With g = 11.52 the fold runs from (62.48, 12.8) to (74, 24.32), cutting off the page's upper
    // right corner.
    ExpectPoints(shapes[2].Points, {{74 - g, 12.8}, {74, 12.8 + g}, {74 - g, 12.8 + g}});
    // The last text line is shorter than the page and ends at 50.96, just over half its width.
    EXPECT_NEAR(shapes[5].Points[1].x, 26 + 0.52 * 48, 1e-9);
    EXPECT_NEAR(shapes[3].Points[0].y, 12.8 + 0.38 * 54.4, 1e-9);
}

TEST(ScanStackPicture, BeforeANewMainDocumentADashedPageWithAPlusSign)
{
    const std::vector<StackShape> shapes = BuildScanStackPicture(100, 80, true, 0);
    EXPECT_EQ(Summaries(shapes), (std::vector<ShapeSummary>{
                                     {Kind::rectangle, 0xFFF5F9FF, StackPen::dashed, 0xFF0067C0},
                                     {Kind::line, 0, StackPen::solid, 0xFF0067C0},
                                     {Kind::line, 0, StackPen::solid, 0xFF0067C0},
                                 }));
    EXPECT_DOUBLE_EQ(shapes[0].PenWidth, 1.4);
    // Each arm is 7.68 long from the centre (50, 40), so the horizontal stroke runs from 42.32 to
    // 57.68. The width of the page sets the length of both strokes.
    const double a = 0.16 * 48;
    ExpectPoints(shapes[1].Points, {{50 - a, 40}, {50 + a, 40}});
    ExpectPoints(shapes[2].Points, {{50, 40 - a}, {50, 40 + a}});
    EXPECT_DOUBLE_EQ(shapes[1].PenWidth, 2);
}

TEST(ScanStackPicture, SevenPagesDrawFiveAndTheBadgeCountsSeven)
{
    const std::vector<StackShape> shapes = BuildScanStackPicture(100, 80, true, 7);
    const ShapeSummary back{Kind::rectangle, 0xFFF2F6FC, StackPen::solid, 0xFF829BB9};
    // The indexes used below follow from this order: 0 to 7 are four back pages, each after its
    // shadow, 8 to 13 the front page with fold and text lines, 14 the outline of the next page, 15
    // and 16 the badge with its number.
    EXPECT_EQ(Summaries(shapes), (std::vector<ShapeSummary>{
                                     shadow, back, shadow, back, shadow, back, shadow, back,
                                     shadow,
                                     {Kind::rectangle, 0xFFFFFFFF, StackPen::solid, 0xFF0067C0},
                                     {Kind::triangle, 0xFFE0EAF8, StackPen::solid, 0xFF0067C0},
                                     textLine, textLine, textLine,
                                     {Kind::rectangle, 0, StackPen::dotted, 0xC80078D7},
                                     {Kind::circle, 0xFF0067C0, StackPen::none, 0},
                                     {Kind::text, 0xFFFFFFFF, StackPen::none, 0},
                                 }));
    // The back pages from the fourth down to the first, up and to the right of the base.
    ExpectPoints({shapes[1].Points[0]}, {{14 + 20, 17.6 - 16}});
    // Each page further back is shifted by 5 to the right and 4 up. The first is at (19, 13.6),
    // the fourth at (34, 1.6).
    ExpectPoints({shapes[7].Points[0]}, {{14 + 5, 17.6 - 4}});
    ExpectPoints({shapes[9].Points[0]}, {{14, 17.6}});
    // The next page's outline: at most 4 from the top.
    ExpectPoints(shapes[14].Points, {{14 + 27, 4}, {14 + 27 + 0.85 * 48, 4 + 0.85 * 54.4}});
    // r = max(11, 0.16 x 80) = 12.8.
    ExpectPoints(shapes[15].Points, {{100 - 25.6 - 4, 80 - 25.6 - 4}, {100 - 4, 80 - 4}});
    // The badge shows the real number of pages, although drawing stops at five.
    EXPECT_EQ(shapes[16].Text, CString(L"7"));
    EXPECT_NEAR(shapes[16].TextHeight, 0.95 * 12.8, 1e-9);
}

TEST(ScanStackPicture, AnEmptyAreaDrawsNothing)
{
    // One side of zero is enough, even when there are pages to show; the result is an empty list,
    // not shapes without size.
    EXPECT_TRUE(BuildScanStackPicture(0, 80, true, 3).empty());
    EXPECT_TRUE(BuildScanStackPicture(80, 0, false, 0).empty());
}

TEST(ScanStatusLayout, ControlsForTheDefaultAndTheMinimumSize)
{
    // Returns the same height for any width, so the differences between the cases come from the
    // window size alone. The layout adds 4, which gives the mode text its height of 55.
    const WrappedTextHeight modeText = [](int) { return 51; };
    const WrappedTextHeight label = [](int) { return 15; };
    struct Case
    {
        int width, height;
        ScanStatusLayout expected;
    };
    // For 490 by 370 with margin 16 the content is 490 - 32 = 458 wide, and the mode text beside
    // the picture gets 490 - 104 - 16 = 370. The rows start at 96, which is 8 below the picture,
    // as that is taller than the text. The list takes the rest: 370 - 194 - 16 = 160. In the last
    // case the minimums apply: 120 for the content, 100 for the text and 64 for the list, even
    // where they reach beyond the window.
    const Case cases[] = {
        {490, 370,
         {{16, 16, 80, 72}, {104, 16, 370, 55}, {16, 96, 458, 24}, {16, 128, 458, 30}, {16, 170, 458, 20},
          {16, 194, 458, 160}}},
        {380, 300,
         {{16, 16, 80, 72}, {104, 16, 260, 55}, {16, 96, 348, 24}, {16, 128, 348, 30}, {16, 170, 348, 20},
          {16, 194, 348, 90}}},
        // Narrower than the content and text minimums, and too low for the list.
        {60, 100,
         {{16, 16, 80, 72}, {104, 16, 100, 55}, {16, 96, 120, 24}, {16, 128, 120, 30}, {16, 170, 120, 20},
          {16, 194, 120, 64}}},
    };
    for (const Case& c : cases)
    {
        const ScanStatusLayout layout = LayoutScanStatus(16, c.width, c.height, modeText, 18, label);
        EXPECT_EQ(layout.Preview, c.expected.Preview) << c.width;
        EXPECT_EQ(layout.ModeText, c.expected.ModeText) << c.width;
        EXPECT_EQ(layout.CheckBox, c.expected.CheckBox) << c.width;
        EXPECT_EQ(layout.Button, c.expected.Button) << c.width;
        EXPECT_EQ(layout.Label, c.expected.Label) << c.width;
        EXPECT_EQ(layout.List, c.expected.List) << c.width;
    }
}

TEST(ScanStatusLayout, ControlsThatNeedMoreHeightPushTheRowsBelowDown)
{
    const WrappedTextHeight modeText = [](int) { return 51; };
    const WrappedTextHeight label = [](int) { return 15; };
    // Check box and button each need 6 more than their usual 24 and 30. The button moves down by
    // 6, label and list by 12, and the list gives up those 12, 160 to 148, so its lower edge stays
    // at 354.
    const ScanStatusLayout layout = LayoutScanStatus(16, 490, 370, modeText, 18, label, {30, 36});
    EXPECT_EQ(layout.CheckBox, (ScanStatusBox{16, 96, 458, 30}));
    EXPECT_EQ(layout.Button, (ScanStatusBox{16, 134, 458, 36}));
    EXPECT_EQ(layout.Label, (ScanStatusBox{16, 182, 458, 20}));
    EXPECT_EQ(layout.List, (ScanStatusBox{16, 206, 458, 148}));
    // Lower ones keep the rows as they are.
    EXPECT_EQ(LayoutScanStatus(16, 490, 370, modeText, 18, label, {10, 10}).List, (ScanStatusBox{16, 194, 458, 160}));
}

TEST(ScanStatusLayout, AWrappedTextIsAtLeastOneLineHigh)
{
    // Wide text measures less than one line and narrow text 40, so the results show whether the
    // measured height or the line height was used.
    const WrappedTextHeight measure = [](int width) { return width > 200 ? 10 : 40; };
    // With no usable width the text is not measured, which would have given 44; the result is the
    // line height of 16 plus 8.
    EXPECT_EQ(ScanStatusTextHeight(0, measure, 16), 24);
    EXPECT_EQ(ScanStatusTextHeight(-5, measure, 16), 24);
    // The measured 10 is below the line height, so 16 + 4 = 20 counts. The narrow text below is
    // higher than a line and gives 40 + 4 = 44.
    EXPECT_EQ(ScanStatusTextHeight(300, measure, 16), 20);
    EXPECT_EQ(ScanStatusTextHeight(100, measure, 16), 44);
}
} // namespace

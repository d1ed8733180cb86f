// The chart entry of a report: its size, its archive form, its silence in the text
// outputs, and where the page layout of a 600 dpi printer page of 4800 x 6600 device
// units draws it: whole, on its own page only, never in the counting pass.
#include "ChartTestSupport.h"

#include "../platform/ArchiveBytes.h"
#include "platform/Archive.h"
#include "reports/Bericht.h"
#include "reports/Bericht_XTChart.h"
#include "reports/ReportPasses.h"

#include <string>

namespace
{
// Returned by value, so each pass starts with an empty record of its own. The CDC is given the
// canvas's address, so the caller's copy has to stay in scope as long as that CDC is used.
CRecordingCanvas PrinterCanvas()
{
    CRecordingCanvas canvas;
    canvas.deviceFacts = {.dpiX = 600, .dpiY = 600, .width = 4800, .height = 6600, .printing = true};
    return canvas;
}

// Numbering restarts at 1 with each call, so a report filled twice holds w001 twice; the tests
// depend on how many entries there are, not on their text.
void AddWords(CBericht& report, int count)
{
    for (int i = 1; i <= count; ++i)
    {
        CString word;
        word.Format(L"w%03d", i);
        report.AddText(word, 0, 5, 20);
    }
}

// The model is handed over by address and stays the caller's. The tests declare it before the
// report, so it is destroyed after the report that draws from it.
CBericht_XTChart* AddChart(CBericht& report, IXYChartModel& model, int width, int height)
{
    auto* pChart = new CBericht_XTChart; // the report's
    pChart->SetChartModel(&model);
    pChart->SetWidth(width);
    pChart->SetHeight(height);
    report.AddEntry(pChart);
    return pChart;
}

// How often each pass began the chart: the counting pass first, then pages 1 to 3.
std::vector<size_t> BeginsPerPass(CBericht& report, CRecordingChartModel& model)
{
    std::vector<size_t> begins;
    CRecordingCanvas counting = PrinterCanvas();
    CDC countingDC(&counting);
    // The ASSERT macros of gtest need a void function, so a wrong page count is only reported here
    // and the three page passes still run.
    EXPECT_EQ(RunCountingPass(report, countingDC), 3);
    begins.push_back(model.beginRects.size());
    for (int page = 1; page <= 3; ++page)
    {
        // A new canvas for each page keeps the rectangle check below to that page's calls, while
        // the model is shared and its beginRects grow from pass to pass.
        CRecordingCanvas canvas = PrinterCanvas();
        CDC dc(&canvas);
        RunPagePass(report, dc, page, 0);
        begins.push_back(model.beginRects.size() - begins.back());
        if (page == 2)
            EXPECT_FALSE(canvas.Of(CanvasCall::DeviceRectangle).empty()) << "the chart's band on its page";
        else
            EXPECT_TRUE(canvas.Of(CanvasCall::DeviceRectangle).empty()) << page;
    }
    return begins;
}

TEST(ChartEntry, ItIsDrawnInThePassOfItsPageOnlyAndNeverInTheCountingPass)
{
    CRecordingChartModel model;
    model.oneAxisPerSeries = 0;
    // The band is what BeginsPerPass looks for: it is drawn as a device rectangle and so marks the
    // page that shows the chart. Without it the expectation for page 2 would fail.
    model.bands.push_back({.colour = RGB(0, 200, 0), .upper = 1, .lower = 0});
    CBericht report;
    // More words than page 1 holds, so the chart follows the remaining ones on page 2; the 40
    // words after it carry the report on to page 3.
    AddWords(report, 70);
    AddChart(report, model, 3000, 2000);
    AddWords(report, 40);
    EXPECT_EQ(BeginsPerPass(report, model), (std::vector<size_t>{0, 0, 1, 0}));
    const RECT drawn = model.beginRects.back();
    EXPECT_EQ(drawn.left, report.GetLeftMargin());
    EXPECT_EQ(drawn.right - drawn.left, 3000);
    EXPECT_EQ(drawn.bottom - drawn.top, 2000);
    EXPECT_GT(drawn.top, report.GetBodyStart()) << "below the words before it on page 2";
}

TEST(ChartEntry, AChartThatNoLongerFitsItsPageStartsTheNextWhole)
{
    CRecordingChartModel model;
    model.oneAxisPerSeries = 0;
    model.bands.push_back({.colour = RGB(0, 200, 0), .upper = 1, .lower = 0});
    CBericht report;
    // These words end on page 1 but leave less than the chart's 2000 units there, so it moves to
    // page 2 and, unlike in the test above, has no words over it.
    AddWords(report, 55);
    AddChart(report, model, 3000, 2000);
    AddWords(report, 70);
    EXPECT_EQ(BeginsPerPass(report, model), (std::vector<size_t>{0, 0, 1, 0}));
    EXPECT_EQ(model.beginRects.back().top, report.GetBodyStart());
}

TEST(ChartEntry, ItMeasuresItsSizeAndClearsToNothing)
{
    CRecordingChartModel model;
    CBericht_XTChart chart;
    EXPECT_EQ(chart.GetChartModel(), nullptr);
    EXPECT_EQ(chart.GetMeasuredSize(), CSize());
    chart.SetChartModel(&model);
    chart.SetWidth(300);
    chart.SetHeight(200);
    // One canvas serves both Measure and the final Draw, so the empty record at the end covers
    // both calls.
    CRecordingCanvas canvas;
    CDC dc(&canvas);
    chart.Measure(&dc);
    EXPECT_EQ(chart.GetMeasuredSize(), CSize(300, 200));
    chart.ClearData();
    EXPECT_EQ(chart.GetChartModel(), nullptr);
    EXPECT_EQ(chart.GetWidth(), 0);
    EXPECT_EQ(chart.GetHeight(), 0);
    EXPECT_EQ(chart.GetMeasuredSize(), CSize());
    chart.Draw(&dc);
    EXPECT_TRUE(canvas.calls.empty()) << "outside a report nothing is drawn";
}

TEST(ChartEntry, ItWritesNothingAndReadsOneValue)
{
    CRecordingChartModel model;
    CBericht_XTChart chart;
    chart.SetChartModel(&model);
    chart.SetHeight(200);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { chart.Serialize(ar); }).empty());

    // The first four bytes are the value 5 in little-endian order and 0xAA marks what follows.
    // Reading fewer than four bytes would leave a zero as the next byte.
    const Bytes image{0x05, 0x00, 0x00, 0x00, 0xAA};
    // Both loads go into the same chart, so the null model expected after the loop is the result
    // of the one named "image".
    for (const wchar_t* name : {L".", L"image"})
    {
        LoadingArchive loading(image);
        loading.ar->m_strFileName = name;
        chart.Serialize(*loading.ar);
        BYTE next = 0;
        *loading.ar >> next;
        EXPECT_EQ(next, 0xAA) << "one 32-bit value read";
    }
    EXPECT_EQ(chart.GetChartModel(), nullptr) << "cleared after reading from anything but a copy";

    // A chart of its own is needed here because the first has lost its model; with the name "."
    // the pointer has to survive the load.
    CBericht_XTChart copy;
    copy.SetChartModel(&model);
    LoadingArchive loading(image);
    loading.ar->m_strFileName = L".";
    copy.Serialize(*loading.ar);
    EXPECT_EQ(copy.GetChartModel(), &model);
}

TEST(ChartEntry, TheTextOutputsOfAReportLeaveItOut)
{
    CRecordingChartModel model;
    CBericht report;
    AddChart(report, model, 300, 200);
    CString rtf;
    report.GetRtf(rtf);
    EXPECT_EQ(rtf, CString(ReportRtfHeader) + L"}");
    CStringArray lines;
    report.GetTextLines(&lines, 0);
    EXPECT_EQ(lines.GetSize(), 0);
    CString html;
    report.AppendHtmlParagraphs(html);
    EXPECT_EQ(html, CString());
    // An empty log shows more than empty outputs do: the model was not even asked for its content.
    EXPECT_TRUE(model.log.empty());
}
} // namespace

// The point and the point series: their stored images (tests/data/reports/punkt*.bin,
// written by tests/data/reports/make_chart_golden.py byte by byte), what reading does to
// a series, its reset, and its statistics.
#include "CStringPrinting.h"
#include "PreviewTestSupport.h"

#include "../model/ArchiveFiles.h"
#include "platform/Arrays.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "reports/Punkt.h"
#include "reports/Punkttabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Calls Serialize directly instead of storing the object through the archive's operator, so the
// image holds only what the object itself writes, with no class tag in front.
Bytes ImageOf(CObject& object)
{
    return StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
}

// Reads the image into the object; the archive's exceptions reach the caller.
void ReadInto(CObject& object, const Bytes& image, const CString& archiveName = L"image")
{
    // The archive's name has to be set before Serialize runs, because reading depends on it: a
    // series read from an archive named "." keeps the fields its layout lacks, under another name
    // they return to their initial values.
    LoadingArchive loading(image);
    loading.ar->m_strFileName = archiveName;
    object.Serialize(*loading.ar);
}

// The framework exception's class name that the action throws; empty when it throws none.
std::string ThrownClass(const std::function<void()>& action)
{
    // Only framework exceptions, thrown as pointers, are caught; others pass on to the test. The
    // name is taken before Delete, after which the exception object must not be touched.
    try
    {
        action();
    }
    catch (CException* e)
    {
        const std::string name = e->GetRuntimeClass()->m_lpszClassName;
        e->Delete();
        return name;
    }
    return std::string();
}

// A series with the points given, each (x, y).
void AddPoints(CPunkttabelle& table, std::initializer_list<std::pair<double, double>> points)
{
    // Points are appended behind those already there, so a test can call this twice with something
    // else added in between. GetPoints gives an array to add to even on a new series.
    for (const auto& [x, y] : points)
        table.GetPoints()->Add(new CPunkt(x, y)); // the table's
}

class PointSeriesTest : public ::testing::Test
{
protected:
    // Loading a series creates its points from the class stored with each of them, so the classes
    // must be registered before a test reads an image.
    PointSeriesTest() { EnsureReportClassesRegistered(); }
};

TEST_F(PointSeriesTest, APointIsStoredAsItsLayoutAndTwoDoubles)
{
    // Four bytes of layout number and eight for each double make the twenty bytes. Writer, golden
    // file and reader are all held to the same bytes, so a change to just one of them shows.
    CPunkt point(1.5, -2);
    EXPECT_EQ(point.GetStoreVersion(), 1);
    EXPECT_EQ(point.GetCurrentVersion(), 1);
    const Bytes expected{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0xF8, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0};
    EXPECT_EQ(ImageOf(point), expected);
    EXPECT_EQ(ReportGolden("punkt_v1.bin"), expected);

    // Starts with other coordinates, so that values left over from before cannot pass for values
    // read.
    CPunkt read(7, 8);
    ReadInto(read, expected);
    EXPECT_EQ(read.GetX(), 1.5);
    EXPECT_EQ(read.GetY(), -2);
    read.Reset();
    EXPECT_EQ(read.GetX(), 0);
    EXPECT_EQ(read.GetY(), 0);
}

TEST_F(PointSeriesTest, APointOfAnotherLayoutFailsTheLoadAndStaysAsItWas)
{
    CPunkt point(7, 8);
    // The layout is refused before a coordinate is replaced, which is why 7 and 8 must still be
    // there.
    EXPECT_EQ(ArchiveFailureCause([&] { ReadInto(point, ReportGolden("punkt_v2.bin")); }),
              CArchiveException::badSchema);
    EXPECT_EQ(point.GetX(), 7);
    EXPECT_EQ(point.GetY(), 8);
}

TEST_F(PointSeriesTest, ANewSeriesHasTheInitialValues)
{
    // These are also the values that Reset returns to and that a field gets when the layout read
    // does not hold it. The regression flag starts at 1, so the first question for the slope works
    // the line out from the points.
    CPunkttabelle table;
    EXPECT_EQ(table.GetPointCount(), 0);
    EXPECT_EQ(table.GetName(), CString());
    EXPECT_EQ(table.GetColour(), 0u);
    EXPECT_EQ(table.GetBaseValue(), 0);
    EXPECT_EQ(table.GetLineWidth(), 2);
    EXPECT_EQ(table.GetRegressionOutOfDate(), 1);
    EXPECT_EQ(table.GetLineFlag(), 1);
    EXPECT_EQ(table.GetFillFlag(), 0);
    EXPECT_EQ(table.GetOwnAxisOff(), 0);
    EXPECT_NE(table.GetLock(), nullptr);
    EXPECT_EQ(table.GetValueMinimum(), 0);
    EXPECT_EQ(table.GetValueMaximum(), 100.0);
    EXPECT_EQ(table.GetBeingDrawn(), 0);
    EXPECT_EQ(table.GetStoreVersion(), 6);
    EXPECT_EQ(table.GetCurrentVersion(), 6);
}

TEST_F(PointSeriesTest, EveryLayoutIsReadAndWrittenBackByteForByteWhenStoredLayoutsAreKept)
{
    // With stored layouts kept, the series remembers the version it was read from and writes that
    // one again. Otherwise it would report 6 after reading and the images of layouts 1 to 5 would
    // differ from their files.
    NoUpdateModeScope keep(TRUE);
    for (int version = 1; version <= 6; ++version)
    {
        const std::string name = "punkttabelle_v" + std::to_string(version) + ".bin";
        CPunkttabelle table;
        ReadInto(table, ReportGolden(name));
        EXPECT_EQ(table.GetStoreVersion(), version) << name;
        // An assertion rather than an expectation: with fewer points, asking for index 1 below
        // would go outside the series.
        ASSERT_EQ(table.GetPointCount(), 2) << name;
        EXPECT_EQ(table.GetPointX(1), 3) << name;
        EXPECT_EQ(table.GetName(), CString(L"Umsatz")) << name;
        EXPECT_EQ(table.GetColour(), 0x0000FFu) << name;
        EXPECT_EQ(ImageOf(table), ReportGolden(name)) << name;
    }
}

TEST_F(PointSeriesTest, EachLayoutFillsItsOwnFieldsAndLeavesTheOthersAsNew)
{
    NoUpdateModeScope upgrade(FALSE);
    // Each row differs from the one before only in what its layout brings: 2 the base value, 3 the
    // regression flag, the line flag and the slope, 4 the line width, 5 the value maximum, 6 the
    // fill flag.
    const struct
    {
        int version;
        double base;
        int width;
        int regression;
        int line;
        int fill;
        double slope;
        double maximum;
    } cases[] = {
        {1, 0, 2, 1, 1, 0, 0, 100},        {2, 0.25, 2, 1, 1, 0, 0, 100},
        {3, 0.25, 2, 0, 0, 0, -0.75, 100}, {4, 0.25, 3, 0, 0, 0, -0.75, 100},
        {5, 0.25, 3, 0, 0, 0, -0.75, 250}, {6, 0.25, 3, 0, 0, 1, -0.75, 250},
    };
    for (const auto& c : cases)
    {
        CPunkttabelle table;
        ReadInto(table, ReportGolden("punkttabelle_v" + std::to_string(c.version) + ".bin"));
        EXPECT_EQ(table.GetBaseValue(), c.base) << c.version;
        EXPECT_EQ(table.GetLineWidth(), c.width) << c.version;
        EXPECT_EQ(table.GetRegressionOutOfDate(), c.regression) << c.version;
        EXPECT_EQ(table.GetLineFlag(), c.line) << c.version;
        EXPECT_EQ(table.GetFillFlag(), c.fill) << c.version;
        EXPECT_EQ(table.GetValueMaximum(), c.maximum) << c.version;
        EXPECT_EQ(table.GetStoreVersion(), 6) << "written in the newest layout";
        // With the flag at 1 GetSlope would compute from the points instead of returning the
        // stored value, so the slope column of layouts 1 and 2 is not compared.
        if (c.regression == 0)
        {
            EXPECT_EQ(table.GetSlope(), c.slope) << "the stored line is kept while it is up to date";
        }
    }
}

TEST_F(PointSeriesTest, AnOlderLayoutIsWrittenInTheNewestOneWithTheMissingFieldsAsNew)
{
    NoUpdateModeScope upgrade(FALSE);
    CPunkttabelle table;
    // Reading fills the missing fields with initial values, and writing then stores those as if
    // they had been in the file.
    ReadInto(table, ReportGolden("punkttabelle_v3.bin"));
    EXPECT_EQ(table.GetLineWidth(), 2) << "layout 3 has no line width";
    EXPECT_EQ(ImageOf(table), ReportGolden("punkttabelle_v3_as_v6.bin"));
}

TEST_F(PointSeriesTest, StoredLayoutsAreKeptUnderNoUpdate)
{
    NoUpdateModeScope keep(TRUE);
    CPunkttabelle table;
    ReadInto(table, ReportGolden("punkttabelle_v4.bin"));
    const Bytes written = ImageOf(table);
    // Guards the range of four bytes taken below, which must not reach past the end of the image.
    ASSERT_GE(written.size(), 4u);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), (Bytes{0x04, 0x00, 0x00, 0x00}));
    EXPECT_EQ(written, ReportGolden("punkttabelle_v4.bin"));
}

TEST_F(PointSeriesTest, AnUnknownLayoutFailsTheLoadAndTheSeriesKeepsItsPoints)
{
    CPunkttabelle table;
    // The point and the name are there to show that a refused layout is noticed before the series
    // is emptied for reading.
    AddPoints(table, {{5, 6}});
    table.SetName(L"vorher");
    EXPECT_EQ(ArchiveFailureCause([&] { ReadInto(table, ReportGolden("punkttabelle_v7.bin")); }),
              CArchiveException::badSchema);
    ASSERT_EQ(table.GetPointCount(), 1);
    EXPECT_EQ(table.GetPointX(0), 5);
    EXPECT_EQ(table.GetName(), CString(L"vorher"));
}

TEST_F(PointSeriesTest, ReadingReplacesTheSeriesAndACopyKeepsWhatTheLayoutLacks)
{
    NoUpdateModeScope upgrade(FALSE);
    CPunkttabelle read;
    // Three points before and two in the file tell replacing from appending, which would give
    // five. Width 9 and flag 1 differ from the initial 2 and 0, so a kept field can be told from a
    // reset one.
    AddPoints(read, {{5, 6}, {7, 8}, {9, 10}});
    read.SetLineWidth(9);
    read.SetOwnAxisOff(1);
    ReadInto(read, ReportGolden("punkttabelle_v1.bin"));
    EXPECT_EQ(read.GetPointCount(), 2);
    EXPECT_EQ(read.GetLineWidth(), 2);
    EXPECT_EQ(read.GetOwnAxisOff(), 0);

    CPunkttabelle copy;
    AddPoints(copy, {{5, 6}, {7, 8}, {9, 10}});
    copy.SetLineWidth(9);
    copy.SetOwnAxisOff(1);
    // Only the archive name differs from the first half. The points are in layout 1 and are
    // replaced all the same; the line width and the axis flag are not, so they stay at 9 and 1.
    ReadInto(copy, ReportGolden("punkttabelle_v1.bin"), L".");
    EXPECT_EQ(copy.GetPointCount(), 2) << "the points read replace the ones before";
    EXPECT_EQ(copy.GetLineWidth(), 9);
    EXPECT_EQ(copy.GetOwnAxisOff(), 1);
}

TEST_F(PointSeriesTest, AnArrayHoldingSomethingElseThanPointsEndsTheLoad)
{
    // The image of a series whose array holds an array in place of a point.
    Bytes image;
    {
        // Writing does not check the elements, so a series can produce the image that reading must
        // refuse.
        CPunkttabelle holder;
        holder.GetPoints()->Add(new CObArray); // the holder's
        image = ImageOf(holder);
    }
    CPunkttabelle table;
    EXPECT_EQ(ThrownClass([&] { ReadInto(table, image); }), "CUserException");
    // After the failed load the series is empty and does not hold the foreign element.
    EXPECT_EQ(table.GetPointCount(), 0);
}

TEST_F(PointSeriesTest, ResetDeletesThePointsAndReportsWhatIsNoPoint)
{
    // Takes the message boxes that Reset shows, so that they can be counted.
    ScopedMessageBoxScript script;
    CPunkttabelle table;
    AddPoints(table, {{1, 2}});
    // Placed between two points, so Reset has to go on past it to reach the last one.
    table.GetPoints()->Add(new CObArray); // the table's, though no point
    AddPoints(table, {{3, 4}});
    table.SetName(L"Umsatz");
    table.SetColour(0xFF);
    table.SetBaseValue(2);
    table.SetLineWidth(4);
    table.SetFillFlag(1);
    table.SetBeingDrawn(1);
    table.SetValueMaximum(7);
    table.Reset();
    EXPECT_EQ(script.Shown().size(), 1u) << "one report for the one element that is no point";
    EXPECT_EQ(table.GetPointCount(), 0);
    EXPECT_EQ(table.GetName(), CString());
    EXPECT_EQ(table.GetColour(), 0u);
    EXPECT_EQ(table.GetBaseValue(), 0);
    EXPECT_EQ(table.GetLineWidth(), 2);
    EXPECT_EQ(table.GetFillFlag(), 0);
    EXPECT_EQ(table.GetBeingDrawn(), 0);
    EXPECT_EQ(table.GetValueMaximum(), 100.0);
    EXPECT_EQ(table.GetStoreVersion(), 6);
}

TEST_F(PointSeriesTest, StatisticsOfASeries)
{
    CPunkttabelle empty;
    EXPECT_EQ(empty.GetSumX(), 0);
    EXPECT_EQ(empty.GetSumY(), 0);
    EXPECT_EQ(empty.GetSumXY(), 0);
    EXPECT_EQ(empty.GetSumXX(), 0);
    // Without an array the answer is 0 for whatever index; once a series has points, an index
    // outside it throws instead.
    EXPECT_EQ(empty.GetPointY(3), 0) << "no array, no point";
    // With no points to fit, the line falls back to slope 1 and intercept 0.
    EXPECT_EQ(empty.GetSlope(), 1);
    EXPECT_EQ(empty.GetIntercept(), 0);

    CPunkttabelle line;
    // The points lie on y = 2x + 1. Least squares gives the slope as (3 x 13 - 3 x 9) / (3 x 5 - 3
    // x 3) = 12 / 6 = 2 and the intercept as (9 - 2 x 3) / 3 = 1.
    AddPoints(line, {{0, 1}, {1, 3}, {2, 5}});
    EXPECT_EQ(line.GetSumX(), 3);
    EXPECT_EQ(line.GetSumY(), 9);
    EXPECT_EQ(line.GetSumXY(), 13);
    EXPECT_EQ(line.GetSumXX(), 5);
    EXPECT_EQ(line.GetSlope(), 2);
    EXPECT_EQ(line.GetIntercept(), 1);
    // Asking for the slope or intercept has worked out the line and cleared the flag.
    EXPECT_EQ(line.GetRegressionOutOfDate(), 0);

    // The y' are now 0, 2 and 4. The slope is 2 with or without the base value, so it is the
    // intercept, 1 before and (6 - 2 x 3) / 3 = 0 after, that shows the line worked out again.
    line.SetBaseValue(1);
    EXPECT_EQ(line.GetSumY(), 6) << "each y' drops by the base value";
    EXPECT_EQ(line.GetSumXY(), 10);
    EXPECT_EQ(line.GetSlope(), 2) << "cached until the flag is set";
    line.SetRegressionOutOfDate(1);
    EXPECT_EQ(line.GetIntercept(), 0);

    CPunkttabelle upright;
    // The slope's divisor is 2 x 32 - 8 x 8 = 0, so the slope falls back to 1, and the intercept
    // follows from it as (10 - 1 x 8) / 2 = 1.
    AddPoints(upright, {{4, 1}, {4, 9}});
    EXPECT_EQ(upright.GetSlope(), 1) << "all x equal";
    EXPECT_EQ(upright.GetIntercept(), 1);
}

TEST_F(PointSeriesTest, TheMovingAverageTakesAtMostAsManyPointsAsTheIndex)
{
    CPunkttabelle table;
    AddPoints(table, {{0, 2}, {1, 4}, {2, 8}, {3, 16}, {4, 32}});
    // The averages are taken over y less the base value, here 1, 3, 7, 15 and 31.
    table.SetBaseValue(1);
    // The points averaged end at the index and number the smaller of window and index, but at
    // least one. Index 2 with window 3 takes two points, (3 + 7) / 2 = 5, and index 1 takes only
    // its own. A window of 0 or less also gives the point's own value.
    const struct
    {
        int index;
        int window;
        double average;
    } cases[] = {
        {0, 3, 1},
        {1, 3, 3},
        {2, 3, (3 + 7) / 2.0},
        {3, 3, (3 + 7 + 15) / 3.0},
        {4, 3, (7 + 15 + 31) / 3.0},
        {4, 0, 31},
        {4, -2, 31},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(table.GetMovingAverage(c.index, c.window), c.average) << c.index << " " << c.window;
}

TEST_F(PointSeriesTest, AnIndexOutsideTheSeriesAndAnElementThatIsNoPointThrow)
{
    CPunkttabelle table;
    AddPoints(table, {{0, 1}, {1, 3}});
    EXPECT_EQ(ThrownClass([&] { table.GetPointY(2); }), "CInvalidArgException");
    EXPECT_EQ(ThrownClass([&] { table.GetPointY(-1); }), "CInvalidArgException");
    EXPECT_EQ(ThrownClass([&] { table.GetMovingAverage(5, 1); }), "CInvalidArgException");
    // Index 2 now exists but holds no point, so the same call fails with the other exception.
    // GetSumX visits the whole array and meets the element too.
    table.GetPoints()->Add(new CObArray); // the table's
    EXPECT_EQ(ThrownClass([&] { table.GetPointY(2); }), "CUserException");
    EXPECT_EQ(ThrownClass([&] { table.GetSumX(); }), "CUserException");
}

TEST_F(PointSeriesTest, SettingAnArrayHandsItToTheSeries)
{
    CPunkttabelle table;
    AddPoints(table, {{0, 1}});
    // The array and its points must be on the heap, since the series deletes them. The one it held
    // before is replaced, not extended.
    auto* pPoints = new CObArray; // the table's once set
    pPoints->Add(new CPunkt(5, 6));
    pPoints->Add(new CPunkt(7, 8));
    table.SetPoints(pPoints);
    EXPECT_EQ(table.GetPoints(), pPoints);
    EXPECT_EQ(table.GetPointCount(), 2);
    // Setting the array already held must not delete it first, or the series would be left with a
    // dangling pointer.
    table.SetPoints(pPoints);
    EXPECT_EQ(table.GetPointCount(), 2) << "the same array again stays";
}
} // namespace

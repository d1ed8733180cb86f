/*
 * Draws text and lines into a character grid and compares the rows it then holds. Rows come into
 * being as something is drawn on them, and a row is only as long as its rightmost drawn or padded
 * column. The cases cover a whole picture, padding, overwriting, empty lines and negative places.
 */
#include "foundation/text/drawing/AsciiDrawing.h"
#include "foundation/text/drawing/AsciiDrawingCases.h"

#include <gtest/gtest.h>

namespace
{
std::vector<CString> RowsOf(const CAsciiDrawing& drawing)
{
    std::vector<CString> rows;
    for (int row = 0; row < drawing.GetRowCount(); ++row)
        rows.push_back(drawing.GetRow(row));
    return rows;
}
} // namespace

TEST(AsciiDrawing, SelfTestPictureGivesItsTwelveRows)
{
    CAsciiDrawing drawing;
    DrawSelfTestPicture(drawing);
    const std::span<const wchar_t* const> expected = SelfTestPictureRows();
    EXPECT_EQ(RowsOf(drawing), std::vector<CString>(expected.begin(), expected.end()));
    EXPECT_EQ(drawing.GetRowCount(), 12);
}

TEST(AsciiDrawing, TextIsPaddedAndOverwritesWhatIsThere)
{
    CAsciiDrawing drawing;
    drawing.PutText(3, 0, L"ab");
    EXPECT_EQ(drawing.GetRow(0), CString(L"   ab"));
    // The column comes first, then the row: column 4 holds the "b" of "   ab", so only that is
    // replaced.
    drawing.PutText(4, 0, L"X");
    EXPECT_EQ(drawing.GetRow(0), CString(L"   aX"));
    drawing.PutText(0, 0, L"12");
    EXPECT_EQ(drawing.GetRow(0), CString(L"12 aX"));
}

TEST(AsciiDrawing, DrawingOnALaterRowCreatesTheRowsAboveEmpty)
{
    CAsciiDrawing drawing;
    drawing.PutText(1, 5, L"x");
    EXPECT_EQ(RowsOf(drawing), (std::vector<CString>{L"", L"", L"", L"", L"", L" x"}));
}

TEST(AsciiDrawing, EmptyLinesStillCreateAndPadTheirRow)
{
    CAsciiDrawing drawing;
    // A horizontal line of length 0 or less still pads its row up to the start column, here two
    // blanks and one. The empty vertical line adds no row 2.
    drawing.HorizontalLine(2, 0, 0);
    drawing.HorizontalLine(1, 1, -3);
    drawing.VerticalLine(4, 2, 0);
    EXPECT_EQ(RowsOf(drawing), (std::vector<CString>{L"  ", L" "}));
}

TEST(AsciiDrawing, NegativePlacesDrawNothing)
{
    CAsciiDrawing drawing;
    drawing.PutText(-1, 0, L"x");
    drawing.PutText(0, -1, L"x");
    EXPECT_EQ(drawing.GetRowCount(), 0);
    // Reading a row that does not exist gives the empty text.
    EXPECT_EQ(drawing.GetRow(3), CString());
}

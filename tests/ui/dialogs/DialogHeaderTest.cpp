// The title header of the forms: where line and title go, and what is painted.
#include "ui/dialogs/DialogHeader.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

// The tests check where the header puts its title and the line below it, first as numbers from
// GetDialogHeaderGeometry and then as pixels painted into a bitmap. The geometry depends on the
// title's extent, the scroll position and a left offset; scrolling is subtracted from the
// positions and the offset is added to the horizontal ones. PaintDialogHeader returns the y of the
// line, which the pixel test uses to find it again.
TEST(DialogHeaderTest, GeometryFollowsTitleAndScrolling)
{
    struct Case
    {
        SIZE extent;
        int sx;
        int sy;
        DialogHeaderGeometry expected;
    };
    // The expected values are line y, line left, line right, title x and title y. The line lies 13
    // below the title's height and ends 16 after its width: 100 by 16 gives 29 and 116. Scrolled
    // down by 40, a title 20 high has its line at 20 + 13 - 40 = -7, so positions above the window
    // are not cut off at 0.
    const Case cases[] = {
        {{100, 16}, 0, 0, {29, 8, 116, 12, 9}},
        {{100, 16}, 5, 3, {26, 3, 111, 7, 6}},
        {{0, 0}, 0, 0, {13, 8, 16, 12, 9}},
        {{250, 20}, 0, 40, {-7, 8, 266, 12, -31}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.extent.cx << " x " << c.extent.cy << " at " << c.sx << ", " << c.sy);
        const DialogHeaderGeometry g = GetDialogHeaderGeometry(c.extent, c.sx, c.sy);
        EXPECT_EQ(g.lineY, c.expected.lineY);
        EXPECT_EQ(g.lineLeft, c.expected.lineLeft);
        EXPECT_EQ(g.lineRight, c.expected.lineRight);
        EXPECT_EQ(g.titleX, c.expected.titleX);
        EXPECT_EQ(g.titleY, c.expected.titleY);
    }
}

TEST(DialogHeaderTest, TheLeftOffsetMovesLineAndTitleRightAndScrollingMovesThemBack)
{
    struct Case
    {
        int sx;
        int sy;
        int offset;
        DialogHeaderGeometry expected;
    };
    // The second case has 5 and 7 scrolled with offset 4: the line starts at 8 + 4 - 5 = 7 and
    // ends at 116 + 4 - 5 = 115, while its y is 29 - 7 = 22. The offset never enters the vertical
    // values.
    const Case cases[] = {
        {0, 0, 4, {29, 12, 120, 16, 9}},
        {5, 7, 4, {22, 7, 115, 11, 2}},
        {0, 0, 0, {29, 8, 116, 12, 9}},
        {5, 7, 0, {22, 3, 111, 7, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " at " << c.sx << ", " << c.sy);
        const DialogHeaderGeometry g = GetDialogHeaderGeometry({100, 16}, c.sx, c.sy, c.offset);
        EXPECT_EQ(g.lineY, c.expected.lineY);
        EXPECT_EQ(g.lineLeft, c.expected.lineLeft);
        EXPECT_EQ(g.lineRight, c.expected.lineRight);
        EXPECT_EQ(g.titleX, c.expected.titleX);
        EXPECT_EQ(g.titleY, c.expected.titleY);
    }
}

TEST(DialogHeaderTest, PaintsTheBlueLineBelowTheTitle)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Kopf"));
    wxBitmap bitmap(400, 80);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(wxFont(wxFontInfo(10).FaceName(wxT("Verdana"))));
    // The expected line position rests on this extent, so the title must be measured in the font
    // that the header is painted with.
    const wxSize title = dc.GetTextExtent(wxT("Ordner"));

    const int y = PaintDialogHeader(pFrame, dc, CString(L"Ordner"));
    // The bitmap must leave the device context before it is converted to an image.
    dc.SelectObject(wxNullBitmap);
    EXPECT_EQ(y, title.y + 13);
    const wxImage image = bitmap.ConvertToImage();
    // Halfway between the line's ends, 8 and title width + 16, the sample hits the line whatever
    // width the font gives the title.
    const int middle = (8 + title.x + 16) / 2;
    EXPECT_EQ(image.GetRed(middle, y), 81);
    EXPECT_EQ(image.GetGreen(middle, y), 81);
    EXPECT_EQ(image.GetBlue(middle, y), 209);
    EXPECT_EQ(image.GetBlue(title.x + 30, y), 255); // the line ends 16 px after the title width
    delete pFrame;
}

TEST(DialogHeaderTest, WithoutAWindowNothingIsPainted)
{
    wxBitmap bitmap(50, 50);
    wxMemoryDC dc(bitmap);
    // Here -1 is returned in place of the line's y.
    EXPECT_EQ(PaintDialogHeader(nullptr, dc, CString(L"Ordner")), -1);
}

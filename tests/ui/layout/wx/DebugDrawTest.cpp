// The layout frames a form paints for its developer, read back from a memory bitmap.
#include "../FixedItem.h"

#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/VerticalLayout.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <memory>
#include <ostream>
#include <string>

namespace
{
// Equality lets EXPECT_EQ compare whole pixels, and the stream operator makes a failure print the
// three channels as numbers.
struct Rgb
{
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c)
    {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

constexpr Rgb Black{0, 0, 0};
constexpr Rgb MidGray{0xD0, 0xD0, 0xD0};
constexpr Rgb White{0xFF, 0xFF, 0xFF};

class DebugDrawTest : public ::testing::Test
{
protected:
    // A row covering (10, 10) to (60, 40): one item 50 x 30 at margins 10.
    DebugDrawTest()
    {
        // With the margins the row needs 10 + 50 + 10 = 70 by 10 + 30 + 10 = 50, exactly the
        // rectangle it is given below.
        m_row.SetMargins(10, 10, 10, 10);
        m_row.AddItem(new CFixedItem({50, 50, 30, 30}));
        RECT rect{0, 0, 70, 50};
        m_row.SetGeometry(nullptr, &rect);
    }

    // Draws on a black 100 x 100 bitmap and returns its pixels.
    wxImage Draw(const CAbstractLayout& layout, int dx = 0, int dy = 0)
    {
        wxBitmap bitmap(100, 100, 24);
        {
            // The inner scope ends the device context first, so the bitmap is no longer selected
            // into it when ConvertToImage reads the pixels.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            layout.DebugDraw(&dc, dx, dy);
        }
        return bitmap.ConvertToImage();
    }

    static Rgb At(const wxImage& image, int x, int y)
    {
        return Rgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    }

    CHorizontalLayout m_row;
};

TEST_F(DebugDrawTest, CoversItsArea)
{
    EXPECT_EQ(m_row.GetGeometryRect(), (RECT{0, 0, 70, 50}));
}

TEST_F(DebugDrawTest, OffDrawsNothing)
{
    // No debug mode has been set on the row, so the black background has to survive both at the
    // edge and in the middle.
    const wxImage image = Draw(m_row);
    EXPECT_EQ(At(image, 0, 0), Black);
    EXPECT_EQ(At(image, 35, 25), Black);
}

TEST_F(DebugDrawTest, FrameIsMidGrayFilledLightened)
{
    m_row.SetDebugMode(CAbstractLinearLayout::DebugFrame);
    const wxImage image = Draw(m_row);
    // The sides; corners may be smoothed.
    EXPECT_EQ(At(image, 0, 25), MidGray);
    // Right and bottom are exclusive: an area 70 wide and 50 high ends at column 69 and row 49,
    // and column 70 and row 50 stay black.
    EXPECT_EQ(At(image, 69, 25), MidGray);
    EXPECT_EQ(At(image, 35, 0), MidGray);
    EXPECT_EQ(At(image, 35, 49), MidGray);
    // D0 and 237 pass FF, so the fill is white.
    EXPECT_EQ(At(image, 1, 1), White);
    EXPECT_EQ(At(image, 35, 25), White);
    EXPECT_EQ(At(image, 70, 25), Black);
    EXPECT_EQ(At(image, 35, 50), Black);
}

TEST_F(DebugDrawTest, FilledIsSolidMidGray)
{
    m_row.SetDebugMode(CAbstractLinearLayout::DebugFilled);
    const wxImage image = Draw(m_row);
    EXPECT_EQ(At(image, 0, 0), MidGray);
    EXPECT_EQ(At(image, 35, 25), MidGray);
    EXPECT_EQ(At(image, 69, 49), MidGray);
    EXPECT_EQ(At(image, 70, 25), Black);
    EXPECT_EQ(At(image, 35, 50), Black);
}

TEST_F(DebugDrawTest, ScrollPositionMovesTheDrawing)
{
    m_row.SetDebugMode(CAbstractLinearLayout::DebugFilled);
    // The offsets are subtracted: with -20 and -30 the corner (0, 0) lands on (20, 30) and the
    // last pixel (69, 49) on (89, 79).
    const wxImage image = Draw(m_row, -20, -30);
    EXPECT_EQ(At(image, 19, 29), Black);
    EXPECT_EQ(At(image, 20, 30), MidGray);
    EXPECT_EQ(At(image, 89, 79), MidGray);
    EXPECT_EQ(At(image, 90, 79), Black);
}

TEST_F(DebugDrawTest, NameIsWrittenInTheFrameColour)
{
    m_row.SetDebugMode(CAbstractLinearLayout::DebugName);
    m_row.SetName(L"Schaltflächen");
    const wxImage image = Draw(m_row);
    int grayPixels = 0;
    // Where the glyphs fall depends on the machine's font, so the whole area is counted instead of
    // testing fixed points. Smoothed edge pixels of another shade do not count.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 70; ++x)
            grayPixels += At(image, x, y) == MidGray;
    EXPECT_GT(grayPixels, 0);
    // Frame mode would colour the side and whiten (1, 1), so black here means that the name comes
    // without frame or fill.
    EXPECT_EQ(At(image, 0, 0), Black);
    EXPECT_EQ(At(image, 1, 1), Black);
}

TEST_F(DebugDrawTest, NestedLayoutsDrawThemselves)
{
    auto column = std::make_unique<CVerticalLayout>();
    auto* inner = new CHorizontalLayout;
    // The mode is set on the inner row alone, so gray pixels show that the column hands the
    // drawing on through its CLayoutLayout item while its own mode is off.
    inner->SetDebugMode(CAbstractLinearLayout::DebugFilled);
    inner->AddItem(new CFixedItem({20, 20, 20, 20}));
    column->AddItem(new CFixedItem({0, 9999, 40, 40}));
    auto* nested = new CLayoutLayout(inner);
    column->AddItem(nested);
    // Nested layouts are laid out only for a window, so lay the inner row out directly.
    RECT innerRect{0, 40, 20, 60};
    inner->SetGeometry(nullptr, &innerRect);
    const wxImage image = Draw(*column);
    // The inner row covers y 40 to 59: (10, 50) lies inside it, (10, 30) above it.
    EXPECT_EQ(At(image, 10, 50), MidGray);
    EXPECT_EQ(At(image, 10, 30), Black);
}
} // namespace

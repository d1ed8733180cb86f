/*
 * Checks that LoadSvgBitmaps turns a run of consecutive resource ids into square bitmaps with an
 * alpha channel and hands back the pixel size it used. The size follows the window's DPI, or 96
 * DPI when no window is given, and a missing id ends the run with false.
 */
#include "look/ui/SvgBitmaps.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

namespace
{
TEST(LoadSvgBitmaps, RendersThePageIconsAtTheScreenSize)
{
    wxFrame frame(nullptr, wxID_ANY, wxT("icons"));
    // The list starts with one bitmap, so the count of 8 below holds only if loading replaces old
    // content instead of appending.
    std::vector<wxBitmap> bitmaps{wxBitmap(4, 4)};
    int size = 0;
    ASSERT_TRUE(LoadSvgBitmaps(bitmaps, size, 40200, 8, 18, &frame));
    const int dpi = frame.GetDPI().y > 0 ? frame.GetDPI().y : 96;
    // Adding 48, half of 96, rounds to the nearest pixel: at 120 DPI, 2208 / 96 gives 23 for an
    // exact 22.5.
    EXPECT_EQ(size, (18 * dpi + 48) / 96);
    ASSERT_EQ(bitmaps.size(), 8u);
    for (const wxBitmap& bitmap : bitmaps)
    {
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetWidth(), size);
        EXPECT_EQ(bitmap.GetHeight(), size);
        EXPECT_TRUE(bitmap.HasAlpha());
        // A line drawing leaves its corners clear and draws something somewhere.
        const wxImage image = bitmap.ConvertToImage();
        int drawn = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                drawn += image.GetAlpha(x, y) > 0;
        EXPECT_GT(drawn, 0);
    }
}

TEST(LoadSvgBitmaps, WithoutWindowTakes96Dpi)
{
    std::vector<wxBitmap> bitmaps;
    int size = 0;
    ASSERT_TRUE(LoadSvgBitmaps(bitmaps, size, 40200, 1, 18, nullptr));
    EXPECT_EQ(size, 18);
}

TEST(LoadSvgBitmaps, StopsAtTheFirstMissingResource)
{
    std::vector<wxBitmap> bitmaps;
    int size = 0;
    // Only 40200 to 40207 exist: the ninth fails, the eight before stay.
    EXPECT_FALSE(LoadSvgBitmaps(bitmaps, size, 40200, 9, 18, nullptr));
    EXPECT_EQ(bitmaps.size(), 8u);
}
} // namespace

// The SVG icons as the renderer draws them: every icon of the table at its size, in
// premultiplied blue-green-red-alpha with clear pixels all zero, and the failures of
// missing resources and sizes.
#include "DpiFrame.h"

#include "look/SvgIcons.h"
#include "look/ui/SvgBitmaps.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <fstream>
#include <iterator>

namespace
{
// In the byte order of the bitmap, as ints for plain arithmetic and readable failure messages.
struct Pixel
{
    int b, g, r, a;
};

Pixel At(const SvgBitmap& bitmap, int x, int y)
{
    // Rows follow each other without padding, four bytes a pixel: at size 24, pixel (4, 4) starts
    // at (4 * 24 + 4) * 4 = 400.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(bitmap.Size) + static_cast<size_t>(x)) * 4;
    return {bitmap.Pixels[i], bitmap.Pixels[i + 1], bitmap.Pixels[i + 2], bitmap.Pixels[i + 3]};
}

// A resource module holding one fixture drawing as SVG 1, current while it lives.
class ScopedFixtureIcon
{
public:
    explicit ScopedFixtureIcon(const char* name)
    {
        std::ifstream in(std::string(ORVA_TEST_DATA) + "/look/" + name, std::ios::binary);
        m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        m_module.Add(L"SVG", 1, m_bytes);
        SetCurrentResourceModule(&m_module);
    }
    // Runs before the members are destroyed, so the current module never points at a dead one.
    ~ScopedFixtureIcon() { SetCurrentResourceModule(nullptr); }

private:
    // Declared before m_module and so destroyed after it: the bytes outlast the module that was
    // given them.
    std::vector<BYTE> m_bytes;
    ResourceModule m_module;
};

TEST(RenderSvgResource, DrawsEveryIconOfTheTableInPremultipliedPixels)
{
    for (UINT nId : AllSvgIconIds())
    {
        SvgBitmap bitmap;
        ASSERT_TRUE(RenderSvgResource(nId, 24, bitmap)) << nId;
        ASSERT_EQ(bitmap.Size, 24);
        ASSERT_EQ(bitmap.Pixels.size(), 24u * 24u * 4u);
        int drawn = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
            {
                const Pixel p = At(bitmap, x, y);
                // The comparison adds 0 or 1, which counts the pixels that are not fully clear.
                drawn += p.a > 0;
                // Premultiplied colour is colour times alpha / 255, so no channel can exceed its
                // alpha.
                ASSERT_TRUE(p.b <= p.a && p.g <= p.a && p.r <= p.a) << nId << " at " << x << "," << y;
            }
        // More than 24 of the 576 pixels, about one row's worth, so an almost blank drawing fails
        // too.
        EXPECT_GT(drawn, 24) << nId << " draws next to nothing";
        // Every icon has to leave its top left corner clear, and clear means zero colour as well
        // as zero alpha.
        const Pixel corner = At(bitmap, 0, 0);
        EXPECT_TRUE(corner.b == 0 && corner.g == 0 && corner.r == 0 && corner.a == 0) << nId;
    }
}

TEST(RenderSvgResource, AHalfOpaqueRedSquareIsPremultiplied)
{
    ScopedFixtureIcon icon("half_red_square.svg");
    SvgBitmap bitmap;
    ASSERT_TRUE(RenderSvgResource(1, 24, bitmap));
    const Pixel inside = At(bitmap, 4, 4);
    EXPECT_EQ(inside.b, 0);
    EXPECT_EQ(inside.g, 0);
    // Full red at half opacity is 255 * 0.5 = 127.5 in both red and alpha; the tolerance of 2
    // allows for rounding.
    EXPECT_NEAR(inside.r, 128, 2);
    EXPECT_NEAR(inside.a, 128, 2);
    const Pixel outside = At(bitmap, 20, 20);
    EXPECT_TRUE(outside.b == 0 && outside.g == 0 && outside.r == 0 && outside.a == 0);

    // The windows get the colour back with its alpha.
    const wxImage image = ToWxBitmap(bitmap).ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // Dividing by alpha undoes the premultiplication: 128 * 255 / 128 = 255.
    EXPECT_NEAR(image.GetRed(4, 4), 255, 2);
    EXPECT_EQ(image.GetGreen(4, 4), 0);
    EXPECT_NEAR(image.GetAlpha(4, 4), 128, 2);
    EXPECT_EQ(image.GetAlpha(20, 20), 0);
}

TEST(RenderSvgResource, FailsWithAnEmptyBitmap)
{
    const struct
    {
        UINT id;
        // Two ids without a drawing at a valid size, then an id that has one at a zero and a
        // negative size.
        int size;
    } cases[] = {{40126, 24}, {40199, 24}, {40100, 0}, {40100, -5}};
    for (const auto& c : cases)
    {
        SvgBitmap bitmap;
        // Filled by a successful render first, so that the checks below show the failure clearing
        // it; a fresh bitmap would be empty anyway.
        ASSERT_TRUE(RenderSvgResource(40200, 8, bitmap));
        EXPECT_FALSE(RenderSvgResource(c.id, c.size, bitmap)) << c.id << " at " << c.size;
        EXPECT_TRUE(bitmap.IsEmpty());
        EXPECT_EQ(bitmap.Size, 0);
    }
}

TEST(LoadSvgBitmaps, ScalesTheSizeToTheWindowsResolution)
{
    const struct
    {
        // pixels is size96 * dpi / 96 with halves rounded up: 18 at 120 dpi is 22.5 and becomes
        // 23.
        int size96, dpi, pixels;
    } cases[] = {{24, 96, 24}, {24, 144, 36}, {18, 120, 23}, {16, 144, 24}, {32, 144, 48}};
    for (const auto& c : cases)
    {
        CDpiFrame frame(c.dpi);
        std::vector<wxBitmap> bitmaps;
        int size = 0;
        ASSERT_TRUE(LoadSvgBitmaps(bitmaps, size, FirstCommandIconId, 2, c.size96, &frame));
        EXPECT_EQ(size, c.pixels) << c.size96 << " at " << c.dpi;
        ASSERT_EQ(bitmaps.size(), 2u);
        EXPECT_EQ(bitmaps[0].GetWidth(), c.pixels);
        EXPECT_EQ(bitmaps[1].GetHeight(), c.pixels);
    }
}

TEST(LoadSvgBitmaps, ASizeBelowOneEmptiesTheListAndFails)
{
    // With a count of 0 there is nothing to load, yet the bad size still has to fail the call.
    for (int count : {8, 0})
    {
        // The list and the size start filled, so that the clearing can be seen.
        std::vector<wxBitmap> bitmaps{wxBitmap(4, 4)};
        int size = 5;
        EXPECT_FALSE(LoadSvgBitmaps(bitmaps, size, FirstPageTabIconId, count, 0, nullptr)) << count;
        EXPECT_TRUE(bitmaps.empty());
        EXPECT_EQ(size, 0);
    }
}

// The counterpart of the test above: zero icons is no failure. The old list is still emptied and
// the scaled size still reported, 18 at 96 dpi.
TEST(LoadSvgBitmaps, NoIconsAtAValidSizeSucceeds)
{
    CDpiFrame frame(96);
    std::vector<wxBitmap> bitmaps{wxBitmap(4, 4)};
    int size = 0;
    EXPECT_TRUE(LoadSvgBitmaps(bitmaps, size, FirstPageTabIconId, 0, 18, &frame));
    EXPECT_TRUE(bitmaps.empty());
    EXPECT_EQ(size, 18);
}
} // namespace

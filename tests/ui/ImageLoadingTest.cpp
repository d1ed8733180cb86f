/*
 * Tests the ways a picture gets into a CImage: from a file page by page, from a GDI+ bitmap, and
 * from a PNG resource. The expected sizes, colours and resolutions come from the fixture files
 * described below. Besides the good cases, the tests fix what a failed call leaves behind: the
 * page count untouched, an empty target still empty, and a filled target still holding its
 * picture.
 */
#include "ImageTestSupport.h"
#include "ui/image/ImageHelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

// Fixtures in tests/data/image/ are made by make_fixtures.sh there (ImageMagick):
// three_pages_300dpi.tif  pages 8x6 red, 10x4 green, 6x6 blue, 300 dpi;
// one_page_no_resolution.tif  5x3 #336699 without resolution tags;
// alpha.png  4x4 red at alpha 0x80;  photo.jpg  8x8 #20c040 without density units.

namespace
{
using Bgr = std::array<BYTE, 3>;
constexpr Bgr kRed{0, 0, 255};
constexpr Bgr kGreen{0, 255, 0};
constexpr Bgr kBlue{255, 0, 0};
// #336699 in blue, green, red order, the order in which ColorAt returns the bytes.
constexpr Bgr kSlate{0x99, 0x66, 0x33};
} // namespace

// An index outside the file's pages, such as 3 or -1 with three pages, loads page 0 instead of
// failing. The page count still reports all pages, whichever one was loaded.
TEST(LoadImageFrame, LoadsThePageOfTheIndexOrElseTheFirstPage)
{
    struct Case
    {
        const char* file;
        int index;
        int frames;
        int width;
        int height;
        Bgr color;
    };
    const Case cases[] = {
        {"one_page_no_resolution.tif", 3, 1, 5, 3, kSlate},
        {"one_page_no_resolution.tif", 0, 1, 5, 3, kSlate},
        {"three_pages_300dpi.tif", 0, 3, 8, 6, kRed},
        {"three_pages_300dpi.tif", 1, 3, 10, 4, kGreen},
        {"three_pages_300dpi.tif", 2, 3, 6, 6, kBlue},
        {"three_pages_300dpi.tif", 3, 3, 8, 6, kRed},
        {"three_pages_300dpi.tif", -1, 3, 8, 6, kRed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + " page " + std::to_string(c.index));
        CImage image;
        int frames = 0;
        ASSERT_TRUE(LoadImageFrame(image, WideImageFixture(c.file).c_str(), c.index, &frames));
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(image.GetWidth(), c.width);
        EXPECT_EQ(image.GetHeight(), c.height);
        EXPECT_EQ(image.GetBPP(), 24);
        // The last pixel of the page is compared, which also shows that the picture was filled to
        // its far corner.
        EXPECT_EQ(ColorAt(image, c.width - 1, c.height - 1), c.color);
    }
}

TEST(LoadImageFrame, GivesTheRecordedResolutionElse96)
{
    struct Case
    {
        const char* file;
        double resolution;
    };
    const Case cases[] = {
        {"three_pages_300dpi.tif", 300},
        {"one_page_no_resolution.tif", 96},
        {"photo.jpg", 96},
        {"alpha.png", 96},
    };
    for (const Case& c : cases)
    {
        CImage image;
        double horizontal = 0;
        double vertical = 0;
        // Index 1 picks the second page of the three-page file; for the single-page files it falls
        // back to the first. The null argument skips the page count.
        ASSERT_TRUE(
            LoadImageFrame(image, WideImageFixture(c.file).c_str(), 1, nullptr, &horizontal, &vertical))
            << c.file;
        EXPECT_DOUBLE_EQ(horizontal, c.resolution) << c.file;
        EXPECT_DOUBLE_EQ(vertical, c.resolution) << c.file;
    }
}

TEST(LoadImageFrame, APngWithTransparencyGives32BitsWithAlphaAJpeg24Bits)
{
    CImage png;
    ASSERT_TRUE(LoadImageFrame(png, WideImageFixture("alpha.png").c_str(), 0));
    EXPECT_EQ(png.GetBPP(), 32);
    EXPECT_TRUE(png.HasAlphaChannel());
    // Red stays at 255 beside alpha 0x80, so the colours are not premultiplied; that would have
    // given about 128.
    EXPECT_EQ(PixelAt(png, 3, 3), (std::vector<BYTE>{0, 0, 255, 0x80}));

    CImage jpeg;
    ASSERT_TRUE(LoadImageFrame(jpeg, WideImageFixture("photo.jpg").c_str(), 0));
    EXPECT_EQ(jpeg.GetBPP(), 24);
    EXPECT_FALSE(jpeg.HasAlphaChannel());
    EXPECT_EQ(jpeg.GetWidth(), 8);
}

// Covers an empty path, a file that exists but is no picture, and a file that does not exist.
TEST(LoadImageFrame, AFileThatCannotBeReadFailsAndLeavesTheCountAlone)
{
    const std::wstring notAnImage = WideImageFixture("make_fixtures.sh");
    const std::wstring missing = WideImageFixture("missing.tif");
    for (const std::wstring& file : {std::wstring(), notAnImage, missing})
    {
        CImage image;
        // A value no load would report, so any write to the count is noticed.
        int frames = -7;
        EXPECT_FALSE(LoadImageFrame(image, file.c_str(), 0, &frames));
        EXPECT_EQ(frames, -7);
        EXPECT_TRUE(image.IsNull());
    }
}

TEST(LoadImageFrame, ReplacesThePictureTheTargetHeld)
{
    // The old picture differs in both size and depth, so neither may carry over. Create refuses an
    // image that has a bitmap, so the loader has to release this one first.
    CImage image = MakePatternImage(40, 40, 8);
    ASSERT_TRUE(LoadImageFrame(image, WideImageFixture("one_page_no_resolution.tif").c_str(), 0));
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetBPP(), 24);
}

TEST(CopyGdiplusBitmapToImage, ARecordedFailureIsClearedAndGivesFalse)
{
    // Opening a missing file does not throw; the failure is kept as the bitmap's status.
    Gdiplus::Bitmap bitmap(WideImageFixture("missing.tif").c_str());
    CImage image = MakePatternImage(2, 2, 24);
    EXPECT_FALSE(CopyGdiplusBitmapToImage(bitmap, image));
    // The failed copy has already consumed the recorded status, so this reads Ok although nothing
    // was loaded.
    EXPECT_EQ(bitmap.GetLastStatus(), Gdiplus::Ok);
    EXPECT_FALSE(image.IsNull()) << "the target is kept when nothing was converted";
}

TEST(CopyGdiplusBitmapToImage, CopiesThePixelsAsBlueGreenRed)
{
    // wxImage takes red, green, blue, while CImage stores blue first: 10, 20, 30 arrives as 30,
    // 20, 10.
    wxImage picture(2, 1);
    picture.SetRGB(0, 0, 10, 20, 30);
    picture.SetRGB(1, 0, 40, 50, 60);
    Gdiplus::Bitmap bitmap(picture);
    CImage image;
    ASSERT_TRUE(CopyGdiplusBitmapToImage(bitmap, image));
    EXPECT_EQ(PixelRows(image), (std::vector<BYTE>{30, 20, 10, 60, 50, 40}));
}

TEST(LoadPngResource, DecodesTheCompiledInPicture)
{
    // resources/images/12012_warning.png, a 16x16 warning sign on a transparent ground, made with
    // convert -size 16x16 xc:none -fill '#f2c500' -stroke '#5a4600' -strokewidth 1
    //   -draw "polygon 7.5,1 15,14.5 0,14.5" -stroke none -fill black -draw "rectangle 7,5 8,10"
    //   -draw "rectangle 7,12 8,13" -depth 8 -strip PNG32:12012_warning.png
    CImage image;
    // Without a module argument the lookup goes to the resources compiled into the program.
    ASSERT_TRUE(LoadPngResource(image, 12012));
    EXPECT_EQ(image.GetWidth(), 16);
    EXPECT_EQ(image.GetHeight(), 16);
    EXPECT_EQ(image.GetBPP(), 32);
    EXPECT_EQ(PixelAt(image, 0, 0)[3], 0) << "the corner is transparent";
}

// Resource 5 exists but has no bytes. 12012 is compiled in, yet must not be found through a module
// that lacks it: a given module is not backed up by the built-in resources. 4711 is missing from
// the built-in ones.
TEST(LoadPngResource, MissingOrEmptyResourcesFail)
{
    ResourceModule module;
    module.Add(L"PNG", 5, {});
    CImage image;
    EXPECT_FALSE(LoadPngResource(image, 5, &module));
    EXPECT_FALSE(LoadPngResource(image, 12012, &module));
    EXPECT_FALSE(LoadPngResource(image, 4711));
}

TEST(LoadPngResource, ReadsFromTheGivenModule)
{
    std::ifstream file(ImageFixture("wide_400x100.png"), std::ios::binary);
    // The bytes are copied unchanged, so the module holds the complete PNG file, header included.
    const std::vector<BYTE> png(std::istreambuf_iterator<char>(file), {});
    ResourceModule module;
    module.Add(L"PNG", 77, png);
    CImage image;
    ASSERT_TRUE(LoadPngResource(image, 77, &module));
    EXPECT_EQ(image.GetWidth(), 400);
    EXPECT_EQ(image.GetBPP(), 24);
}

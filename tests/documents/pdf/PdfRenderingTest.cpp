// The written files as poppler reads and renders them: page count and size from pdfinfo,
// and the colours of "pdftoppm -r 72 -png" sampled at the centres of the source's blocks.
#include "PdfTestSupport.h"

#include "documents/pdf/ImagesToPdf.h"
#include "documents/pdf/PdfFileWriter.h"
#include "documents/pdf/PdfPageImageLoader.h"

#include <cmath>
#include <cstdlib>

namespace
{
// 2480 × 3508 pixels, an A4 page at 300 dpi.
const BlockImage A4Scan{2480, 3508, 2, 3,
                        {{250, 250, 250}, {20, 20, 20}, {200, 40, 40}, {40, 160, 60}, {50, 70, 200}, {230, 210, 30}}};
// Each block is 80 × 60 pixels, which leaves wide margins around the sampled centres.
const BlockImage Blocks{240, 120, 3, 2,
                        {{220, 30, 30}, {30, 200, 40}, {40, 60, 210}, {240, 220, 40}, {250, 250, 250}, {10, 10, 10}}};

// Each sampled colour of the rendered page against the source's block, within tolerance.
::testing::AssertionResult RendersLike(const std::string& pdf, int page, const BlockImage& image, int tolerance,
                                       bool grey = false)
{
    RgbRaster rendered;
    if (!RenderPage(pdf, page, rendered))
        return ::testing::AssertionFailure() << "pdftoppm could not render page " << page;
    // Only the block centres are looked at, so colours that blur across block edges through JPEG
    // or scaling do not count.
    for (int row = 0; row < image.rows; ++row)
        for (int column = 0; column < image.columns; ++column)
        {
            // The position is a fraction of the rendered size, so page and source may differ in
            // pixels: column 1 of 3 on a raster 240 wide gives 1.5 / 3 × 240 = 120. The fraction
            // stays below 1, so x and y stay inside the raster.
            const auto x = static_cast<uint32_t>(BlockImage::CentreFraction(column, image.columns) * rendered.width);
            const auto y = static_cast<uint32_t>(BlockImage::CentreFraction(row, image.rows) * rendered.height);
            // Pixels are three bytes each with no padding between rows. The cast to size_t keeps
            // the product out of 32-bit arithmetic.
            const unsigned char* got = rendered.rgb.data() + (static_cast<size_t>(y) * rendered.width + x) * 3;
            const Rgb want = image.blocks[static_cast<size_t>(row * image.columns + column)];
            // The grey image writers store the red channel alone, so a grey page must show the
            // block's red value in all three channels.
            const int expected[3] = {want.r, grey ? want.r : want.g, grey ? want.r : want.b};
            for (int c = 0; c < 3; ++c)
                if (std::abs(got[c] - expected[c]) > tolerance)
                    return ::testing::AssertionFailure()
                           << "block " << column << "," << row << " channel " << c << ": " << int(got[c]) << " for "
                           << expected[c];
        }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST_F(PdfTest, AnA4ScanAt300DpiGivesAnA4PageFromTiffAndJpeg)
{
    WriteTiff(Path("a4.tif"), A4Scan, 300);
    WriteJpeg(Path("a4.jpg"), A4Scan, 3, 300);
    for (const char* name : {"a4.tif", "a4.jpg"})
    {
        const std::string target = Path(std::string(name) + ".pdf");
        ASSERT_EQ(WriteImagesToPdf(Wide(Path(name)), Wide(target)), 1) << name;
        const std::string pdf = ReadBytes(target);
        EXPECT_TRUE(HasPdfStructure(pdf, 1)) << name;
        // 2480 / 300 × 72.2 = 596.8533 and 3508 / 300 × 72.2 = 844.2587.
        EXPECT_EQ(MediaBoxes(pdf), std::vector<std::string>{"[0 0 596.8533 844.2587]"}) << name;
        const PdfInfo info = RunPdfInfo(target);
        EXPECT_TRUE(info.ok) << info.text;
        EXPECT_EQ(info.pages, 1) << name;
        // pdfinfo prints the same size rounded to three decimals.
        EXPECT_NE(info.text.find("596.853 x 844.259 pts"), std::string::npos) << info.text;
        EXPECT_TRUE(RendersLike(target, 1, A4Scan, 12)) << name;
    }
}

TEST_F(PdfTest, RenderedPagesShowTheSourcesColours)
{
    // At 96 dpi the page is 240 / 96 × 72.2 = 180.5 points wide, so at 72 dpi it renders smaller
    // than its source and sampling by fraction is what finds the blocks.
    WritePng(Path("rgb.png"), Blocks, 96);
    WriteGreyPng(Path("grey.png"), Blocks);
    WriteTiff(Path("rgb.tif"), Blocks);
    WriteJpeg(Path("rgb.jpg"), Blocks, 3);
    WriteJpeg(Path("grey.jpg"), Blocks, 1);
    WriteJpeg(Path("cmyk.jpg"), Blocks, 4);
    // The tolerance is the largest difference allowed in one channel. The lossless sources get 2
    // for rounding, the JPEGs more because their compression changes the colours.
    const struct
    {
        const char* name;
        bool grey;
        int tolerance;
    } cases[] = {
        {"rgb.png", false, 2}, {"grey.png", true, 2},  {"rgb.tif", false, 2},
        // poppler turns CMYK into RGB with a model of its own (up to 62 off plain
        // subtraction here); read without the inversion the colours would be their
        // complements, well over 100 off.
        {"rgb.jpg", false, 12}, {"grey.jpg", true, 12}, {"cmyk.jpg", false, 70},
    };
    for (const auto& c : cases)
    {
        const std::string target = Path(std::string(c.name) + ".pdf");
        ASSERT_EQ(WriteImagesToPdf(Wide(Path(c.name)), Wide(target)), 1) << c.name;
        EXPECT_TRUE(HasPdfStructure(ReadBytes(target), 1)) << c.name;
        const PdfInfo info = RunPdfInfo(target);
        EXPECT_TRUE(info.ok) << c.name << ": " << info.text;
        EXPECT_TRUE(RendersLike(target, 1, Blocks, c.tolerance, c.grey)) << c.name;
    }
}

TEST_F(PdfTest, DecodedJpegsRenderLikeEmbeddedOnes)
{
    WriteJpeg(Path("rgb.jpg"), Blocks, 3);
    WriteJpeg(Path("grey.jpg"), Blocks, 1);
    WriteJpeg(Path("cmyk.jpg"), Blocks, 4);
    std::vector<PdfPageImage> pages(3);
    ASSERT_TRUE(LoadPdfPageImage(Wide(Path("rgb.jpg")), pages[0], 1));
    ASSERT_TRUE(LoadPdfPageImage(Wide(Path("grey.jpg")), pages[1], 1));
    ASSERT_TRUE(LoadPdfPageImage(Wide(Path("cmyk.jpg")), pages[2], 1));
    // If a page still held the JPEG itself, this test would only repeat the embedded case.
    for (const PdfPageImage& page : pages)
        EXPECT_FALSE(page.isJpeg);
    const std::string target = Path("decoded.pdf");
    ASSERT_TRUE(WritePdfFile(Wide(target), pages));
    EXPECT_TRUE(HasPdfStructure(ReadBytes(target), 3));
    const PdfInfo info = RunPdfInfo(target);
    EXPECT_TRUE(info.ok) << info.text;
    EXPECT_EQ(info.pages, 3);
    // The page numbers here count from 1, while the vector counts from 0.
    EXPECT_TRUE(RendersLike(target, 1, Blocks, 12));
    EXPECT_TRUE(RendersLike(target, 2, Blocks, 12, true));
    // The CMYK page has to keep to 12 here, against 70 when embedded. It can do so only if its
    // pixels are already RGB and poppler's own CMYK model plays no part.
    EXPECT_TRUE(RendersLike(target, 3, Blocks, 12));
}

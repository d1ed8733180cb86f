/*
 * Checks the printing of an image and the loading of PDF pages by their pixels. The printout is
 * drawn into a bitmap instead of a printer, and the PDF fixture has a dark area on its first page
 * that the second lacks, so a single pixel tells which page was loaded.
 */
#include "DisplayWindowSupport.h"

#include "viewer/ui/PdfPageLoader.h"
#include "viewer/ui/ViewerPrintout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A4 at 72 dots per inch.
constexpr int PageWidth = 595;
constexpr int PageHeight = 842;

// The wide image is limited by the page width: 595 / 4 gives a height of about 149, and centring
// leaves roughly 346 rows above it. Tolerances of 1 allow for rounding.
TEST(ViewerPrintout, ThePrintedImageKeepsItsAspectRatioAndIsCentred)
{
    wxImage image(400, 100);
    image.SetRGB(wxRect(0, 0, 400, 100), 200, 0, 0);
    CViewerPrintout printout(wxT("Drucken"), image);
    wxBitmap page(PageWidth, PageHeight, 24);
    wxMemoryDC dc(page);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxRect placed = printout.DrawImage(dc, wxRect(0, 0, PageWidth, PageHeight));
    dc.SelectObject(wxNullBitmap);
    EXPECT_EQ(placed.width, PageWidth);
    EXPECT_NEAR(static_cast<double>(placed.width) / placed.height, 4.0, 4.0 / placed.height);
    EXPECT_LE(std::abs(placed.height - PageWidth / 4), 1);
    EXPECT_LE(std::abs(placed.y - (PageHeight - placed.height) / 2), 1);
    const wxImage printed = page.ConvertToImage();
    EXPECT_EQ(PixelAt(printed, PageWidth / 2, PageHeight / 2), Rgb(200, 0, 0));
    // Two rows outside the image must still be white paper, above as well as below.
    EXPECT_EQ(PixelAt(printed, PageWidth / 2, placed.y - 2), Rgb(255, 255, 255));
    EXPECT_EQ(PixelAt(printed, PageWidth / 2, placed.GetBottom() + 2), Rgb(255, 255, 255));
    int nMin = 0, nMax = 0, nFrom = 0, nTo = 0;
    printout.GetPageInfo(&nMin, &nMax, &nFrom, &nTo);
    EXPECT_EQ(nMax, 1);
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(2));
}

// The optional results are requested once and left out afterwards, so both ways of calling are
// covered. A failed load must also empty the image that an earlier call had filled.
TEST(PdfPageLoader, APdfPageComesWithThePageCountAndTheRenderResolution)
{
    const CString pdf = CString(ORVA_TEST_DATA L"/viewer/two_pages.pdf");
    CImage image;
    int nPages = 0;
    double dHorizontal = 0, dVertical = 0;
    ASSERT_TRUE(LoadPdfPage(image, pdf, 0, &nPages, &dHorizontal, &dVertical));
    EXPECT_EQ(nPages, 2);
    EXPECT_EQ(dHorizontal, PdfPageResolution);
    EXPECT_EQ(dVertical, PdfPageResolution);
    // 298 x 420 points at 150 dots per inch.
    EXPECT_NEAR(image.GetWidth(), 621, 1);
    EXPECT_NEAR(image.GetHeight(), 875, 1);
    const wxImage first = image.ToWxImage();
    EXPECT_EQ(PixelAt(first, 300, 300), Rgb(0, 0, 0));
    EXPECT_EQ(PixelAt(first, 300, 800), Rgb(255, 255, 255));
    ASSERT_TRUE(LoadPdfPage(image, pdf, 1));
    EXPECT_EQ(PixelAt(image.ToWxImage(), 300, 300), Rgb(255, 255, 255));
    // An index outside the pages loads the first.
    ASSERT_TRUE(LoadPdfPage(image, pdf, 7));
    EXPECT_EQ(PixelAt(image.ToWxImage(), 300, 300), Rgb(0, 0, 0));
    EXPECT_FALSE(LoadPdfPage(image, L"/nicht/da.pdf", 0));
    EXPECT_TRUE(image.IsNull());
    EXPECT_FALSE(LoadPdfPage(image, CString(ORVA_TEST_DATA L"/viewer/make_two_pages_pdf.py"), 0));
}
} // namespace

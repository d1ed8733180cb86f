// The writer's files byte for byte against the golden files of tests/data/documents/pdf/,
// made by make_pdf_golden.py there from the format as the writer's header states it.
#include "PdfTestSupport.h"

#include "documents/pdf/ImagesToPdf.h"
#include "documents/pdf/PdfFileWriter.h"
#include "documents/pdf/PdfPageImageLoader.h"

#include <clocale>

TEST_F(PdfTest, APngWithoutResolutionGivesTheGoldenOnePageFile)
{
    const std::string target = Path("four_by_three.pdf");
    ASSERT_EQ(WriteImagesToPdf(Wide(PdfGoldenPath("four_by_three.png")), Wide(target)), 1);
    const std::string pdf = ReadBytes(target);
    EXPECT_EQ(pdf, ReadBytes(PdfGoldenPath("four_by_three.pdf")));
    // The comparison above does not end the test, so when the bytes differ this check still runs
    // and can name the part of the file that is off.
    EXPECT_TRUE(HasPdfStructure(pdf, 1));
    // 4 × 3 pixels at 72 dpi, 72.2 points per inch.
    EXPECT_EQ(MediaBoxes(pdf), std::vector<std::string>{"[0 0 4.0111 3.0083]"});
    // The text after << is built only when the check fails, so the second run of RunPdfInfo costs
    // nothing on success.
    EXPECT_TRUE(RunPdfInfo(target).ok) << RunPdfInfo(target).text;
}

// The page's side comes from the pixels and the resolution: 16 / 150 × 72.2 = 7.7013 points.
TEST_F(PdfTest, AnRgbJpegGoesIntoTheGoldenFileByteForByte)
{
    const std::string target = Path("small_rgb.pdf");
    ASSERT_EQ(WriteImagesToPdf(Wide(PdfGoldenPath("small_rgb.jpg")), Wide(target)), 1);
    const std::string pdf = ReadBytes(target);
    EXPECT_EQ(pdf, ReadBytes(PdfGoldenPath("small_rgb.pdf")));
    EXPECT_TRUE(HasPdfStructure(pdf, 1));
    // The image stream must be the source file whole, which rules out decoding and compressing it
    // again.
    EXPECT_EQ(ImageStream(pdf, 0), ReadBytes(PdfGoldenPath("small_rgb.jpg")));
    // 16 pixels at the JFIF marker's 150 dpi.
    EXPECT_EQ(MediaBoxes(pdf), std::vector<std::string>{"[0 0 7.7013 7.7013]"});
    EXPECT_TRUE(RunPdfInfo(target).ok) << RunPdfInfo(target).text;
}

TEST_F(PdfTest, ThreePagesGiveTheGoldenFileWithPagesThreeSixAndNine)
{
    // The first and last page come from the same picture and still need objects of their own, 3 to
    // 5 and 9 to 11.
    std::vector<PdfPageImage> pages(3);
    ASSERT_TRUE(LoadPdfPageImage(Wide(PdfGoldenPath("four_by_three.png")), pages[0]));
    ASSERT_TRUE(LoadPdfPageImage(Wide(PdfGoldenPath("small_rgb.jpg")), pages[1]));
    ASSERT_TRUE(LoadPdfPageImage(Wide(PdfGoldenPath("four_by_three.png")), pages[2]));
    const std::string target = Path("three_pages.pdf");
    ASSERT_TRUE(WritePdfFile(Wide(target), pages));
    const std::string pdf = ReadBytes(target);
    EXPECT_EQ(pdf, ReadBytes(PdfGoldenPath("three_pages.pdf")));
    EXPECT_TRUE(HasPdfStructure(pdf, 3));
    EXPECT_NE(pdf.find("/Kids [ 3 0 R 6 0 R 9 0 R ] /Count 3 >>"), std::string::npos);
    // Two shared objects and three for each page make 2 + 3 × 3 = 11, so object 11 must exist and
    // 12 must not. The newline in front keeps the search from matching the tail of a longer
    // number.
    EXPECT_NE(pdf.find("\n11 0 obj\n"), std::string::npos);
    EXPECT_EQ(pdf.find("\n12 0 obj\n"), std::string::npos);
    const PdfInfo info = RunPdfInfo(target);
    EXPECT_TRUE(info.ok) << info.text;
    EXPECT_EQ(info.pages, 3);
}

TEST_F(PdfTest, NumbersKeepTheirPointUnderAGermanLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A null locale only asks for the current name. A later setlocale may overwrite the string
    // behind the pointer, so it is copied before the locale changes.
    const std::string saved = previous != nullptr ? previous : "C";
    // Without this locale installed the test fails rather than passing with nothing tried.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    const std::string target = Path("german.pdf");
    const int answer = WriteImagesToPdf(Wide(PdfGoldenPath("four_by_three.png")), Wide(target));
    // The locale belongs to the whole process. It goes back before the answer is checked, because
    // a failing ASSERT returns at once and would leave later tests under the German one.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(answer, 1);
    // A decimal comma, 4,0111 for 4.0111, would show up as a difference here.
    EXPECT_EQ(ReadBytes(target), ReadBytes(PdfGoldenPath("four_by_three.pdf")));
}

TEST_F(PdfTest, AnEmptyPageListMakesNoFile)
{
    const std::string target = Path("empty.pdf");
    EXPECT_FALSE(WritePdfFile(Wide(target), {}));
    EXPECT_FALSE(std::filesystem::exists(target));
}

// Its RGB raster is larger than deflate's window and fills several blocks, so a stream
// put together row by row must still be the one zlib makes of the whole raster.
TEST_F(PdfTest, AGreyScanOfManyRowsGivesTheGoldenFileWithTheGreyWidenedToRgb)
{
    const std::string target = Path("grey_scan.pdf");
    ASSERT_EQ(WriteImagesToPdf(Wide(PdfGoldenPath("grey_scan.png")), Wide(target)), 1);
    const std::string pdf = ReadBytes(target);
    // HasPdfStructure does not unpack the image, so it is this comparison that would show a raster
    // wrongly widened or cut.
    EXPECT_EQ(pdf, ReadBytes(PdfGoldenPath("grey_scan.pdf")));
    EXPECT_TRUE(HasPdfStructure(pdf, 1));
    EXPECT_TRUE(RunPdfInfo(target).ok) << RunPdfInfo(target).text;
}

/*
 * Checks how scanned pages get their file names and formats: the first free numbered name in a
 * folder, the number that follows a given path, the format that page depth and option value lead
 * to, and where the pixels begin in a DIB. The tests mostly walk a table of cases, so a new rule
 * is usually one more row. The name tests need real files and use the folder of the shared
 * fixture. The last scan number and the save options are global, so the tests that change them
 * have to put them back.
 */
#include "platform/sane/DibLayout.h"
#include "scanning/ScanFileNames.h"
#include "ScanningTestSupport.h"

namespace
{
class ScanFileNamesTest : public ScanningTest
{
protected:
    // The last number outlives the test object, so a value set in one test would still hold for
    // the next one in this process.
    void TearDown() override
    {
        SetLastScanFileNumber(0);
        ScanningTest::TearDown();
    }
};

TEST_F(ScanFileNamesTest, FirstFreeNumberIsFoundIgnoringTheCaseOfTakenNames)
{
    struct Case
    {
        std::vector<std::string> present;
        const wchar_t* extension;
        // The extension comes back in lower case although the rows pass it in upper case.
        const char* expected;
    };
    // Gaps are filled: with 1 and 3 taken the second row gets 2, not 4.
    const Case cases[] = {
        {{}, L".JPG", "B000001.jpg"},
        {{"B000001.TIF", "B000003.TIF"}, L".TIF", "B000002.tif"},
        // The whole name counts: another extension leaves the number free.
        {{"B000001.TIF"}, L".JPG", "B000001.jpg"},
        {{"B000001.tif", "b000002.Tif"}, L".TIF", "B000003.tif"},
        // A folder of that name takes the number as well.
        {{"B000001.pdf/"}, L".PDF", "B000002.pdf"},
    };
    for (const Case& c : cases)
    {
        // Each row starts from an empty folder, since files of the row before would take numbers.
        std::filesystem::remove_all(Native("in"));
        std::filesystem::create_directories(Native("in"));
        for (const std::string& name : c.present)
        {
            if (name.back() == '/')
                std::filesystem::create_directories(Native("in/" + name));
            else
                WriteFile("in/" + name);
        }
        EXPECT_EQ(ToUTF8(NextFreeScanFileName(At("in"), c.extension)), Native(std::string("in/") + c.expected));
    }
}

TEST_F(ScanFileNamesTest, EveryNumberTakenGivesNoName)
{
    // With 3 as the last number and 1 to 3 taken there is nothing left to try, and the answer is
    // an empty string.
    SetLastScanFileNumber(3);
    for (const char* name : {"in/B000001.TIF", "in/B000002.tif", "in/B000003.tif"})
        WriteFile(name);
    EXPECT_TRUE(NextFreeScanFileName(At("in"), L".TIF").IsEmpty());
    // The same full folder still gives number 1 for another extension, so the numbers run out per
    // extension.
    EXPECT_EQ(NextFreeScanFileName(At("in"), L".JPG"), At("in/B000001.jpg"));
}

TEST(ScanFormats, WrittenFormatFollowsKindAndOptionValue)
{
    struct Case
    {
        // The same value means different formats per kind: 1 is PDF for a black-and-white page but
        // TIFF for the others. Values outside the known ones fall back to TIFF for black and white
        // and to PNG otherwise.
        int value;
        bool blackAndWhite;
        ScanPageFormat format;
        const wchar_t* extension;
    };
    const Case cases[] = {
        {0, true, ScanPageFormat::Tiff, L"tif"},        {1, true, ScanPageFormat::PdfFromTiff, L"pdf"},
        {2, true, ScanPageFormat::Tiff, L"tif"},        {-1, true, ScanPageFormat::Tiff, L"tif"},
        {0, false, ScanPageFormat::Jpeg, L"jpg"},       {1, false, ScanPageFormat::Tiff, L"tif"},
        {2, false, ScanPageFormat::PdfFromJpeg, L"pdf"}, {3, false, ScanPageFormat::Png, L"png"},
        {7, false, ScanPageFormat::Png, L"png"},        {-1, false, ScanPageFormat::Png, L"png"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(WrittenScanFormat(c.value, c.blackAndWhite), c.format) << c.value << c.blackAndWhite;
        EXPECT_EQ(ScanFormatFileExtension(c.format), CString(c.extension));
    }
}

TEST(ScanFormats, ANewPageIsNamedWithTheExtensionItIsWrittenWith)
{
    struct Case
    {
        int bitsPerPixel;
        bool grayscale;
        // The three option values, of which just the one for the page's kind may count. In the row
        // with 24 bits and 1, 0, 2 the colour value 2 gives .pdf; the gray value 0 would have
        // given .jpg.
        int blackAndWhite, gray, colour;
        const wchar_t* extension;
    };
    const Case cases[] = {
        {1, false, 1, 0, 0, L".pdf"}, {1, false, -1, 0, 0, L".tif"}, {8, true, 0, 0, 1, L".jpg"},
        {8, true, 0, 9, 0, L".png"},  {24, false, 1, 0, 2, L".pdf"}, {24, false, 0, 0, 3, L".png"},
        {2, true, 1, 1, 0, L".tif"},  {24, false, 0, 1, 1, L".tif"},
    };
    // g_Options is shared by the whole process. The loop uses EXPECT, which does not leave the
    // test, so the values are put back after a mismatch too.
    const int saved[] = {g_Options.GetSpeichern_als(), g_Options.GetGraustufen_Speichern_als(),
                         g_Options.GetFarbe_Speichern_als()};
    for (const Case& c : cases)
    {
        g_Options.SetSpeichern_als(c.blackAndWhite);
        g_Options.SetGraustufen_Speichern_als(c.gray);
        g_Options.SetFarbe_Speichern_als(c.colour);
        EXPECT_EQ(ScanPageExtension(c.bitsPerPixel, c.grayscale), CString(c.extension)) << c.bitsPerPixel;
    }
    g_Options.SetSpeichern_als(saved[0]);
    g_Options.SetGraustufen_Speichern_als(saved[1]);
    g_Options.SetFarbe_Speichern_als(saved[2]);
}

// The digits keep their width and grow when they must: 0009 becomes 0010, 999999 becomes 1000000.
// A title without a number at its end gets 002, and digits in a folder name such as "2.b" do not
// count.
TEST(ScanFileNames, TheNextNumberRaisesTheNumberThatEndsTheTitle)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"/a/Bild0001.jpg", L"/a/Bild0002.jpg"},    {L"/a/Bild0009.jpg", L"/a/Bild0010.jpg"},
        {L"/a/B999999.tif", L"/a/B1000000.tif"},     {L"/a/Bild0005002.tif", L"/a/Bild0005003.tif"},
        {L"/a/Rechnung.pdf", L"/a/Rechnung002.pdf"}, {L"/a/2.b/Brief", L"/a/2.b/Brief002"},
    };
    for (const auto& [path, next] : cases)
        EXPECT_EQ(NextNumberedPath(path), CString(next)) << ToUTF8(path);
}

// One bit is black and white whatever the flag says. Gray needs the flag as well as a depth
// between black and white and colour, so 24 bits with the flag set is not gray.
TEST(ScanFormats, KindOfPageByBitsPerPixel)
{
    EXPECT_TRUE(IsBlackAndWhitePage(1));
    EXPECT_FALSE(IsBlackAndWhitePage(2));
    EXPECT_TRUE(IsGrayscalePage(2, true));
    EXPECT_TRUE(IsGrayscalePage(8, true));
    EXPECT_FALSE(IsGrayscalePage(8, false));
    EXPECT_FALSE(IsGrayscalePage(1, true));
    EXPECT_FALSE(IsGrayscalePage(24, true));
}

// The depth decides between the kinds for PDF and TIFF, while JPEG and PNG count as not black and
// white even for a one-bit page.
TEST(ScanFormats, RescanTakesTheFormatFromTheTargetsExtension)
{
    struct Case
    {
        const wchar_t* extension;
        int bitsPerPixel;
        bool known;
        int value;
        bool blackAndWhite;
    };
    const Case cases[] = {
        {L".pdf", 1, true, 1, true},  {L".PDF", 24, true, 2, false}, {L".tif", 1, true, 0, true},
        {L".tiff", 8, true, 1, false}, {L".jpg", 1, true, 0, false}, {L".JPEG", 24, true, 0, false},
        {L".png", 1, true, 3, false},  {L".gif", 1, false, 0, false}, {L"", 24, false, 0, false},
    };
    for (const Case& c : cases)
    {
        // No row expects -5, so an output that was never written shows up as a mismatch.
        int value = -5;
        bool blackAndWhite = false;
        ASSERT_EQ(RescanFormatOf(c.extension, c.bitsPerPixel, value, blackAndWhite), c.known) << ToUTF8(c.extension);
        if (!c.known)
            continue;
        EXPECT_EQ(value, c.value) << ToUTF8(c.extension);
        EXPECT_EQ(blackAndWhite, c.blackAndWhite) << ToUTF8(c.extension);
    }
}

TEST(DibLayout, PixelsFollowHeaderAndColourTable)
{
    struct Case
    {
        WORD bitCount;
        DWORD compression;
        DWORD clrUsed;
        DWORD entries;
    };
    // With biClrUsed at 0 a palette has its full size, 2 to the power of the bit count; otherwise
    // the given number counts, as with 17. At 24 bits the 5 is ignored, and bit fields need three
    // entries for the colour masks.
    const Case cases[] = {
        {1, DibCompressionRgb, 0, 2},   {4, DibCompressionRgb, 0, 16},  {8, DibCompressionRgb, 0, 256},
        {8, DibCompressionRgb, 17, 17}, {24, DibCompressionRgb, 5, 0},  {32, DibCompressionBitfields, 0, 3},
        {16, DibCompressionBitfields, 0, 3}, {32, DibCompressionRgb, 0, 0},
    };
    for (const Case& c : cases)
    {
        DibHeader header{};
        header.biSize = 40;
        header.biBitCount = c.bitCount;
        header.biCompression = c.compression;
        header.biClrUsed = c.clrUsed;
        EXPECT_EQ(DibColorTableEntries(header), c.entries) << c.bitCount;
        // Each entry takes four bytes: 17 colours put the pixels at 40 + 68 = 108, a full 8-bit
        // palette at 40 + 1024 = 1064.
        EXPECT_EQ(DibPixelOffset(header), 40 + 4 * c.entries) << c.bitCount;
    }
}
} // namespace

/*
 * Checks the answers CFotoWinOptions gives when it is used directly as the base: the conversion
 * switches, the quick view list and the sorting of files by extension.
 */
#include "viewer/FotoWinOptions.h"

#include <gtest/gtest.h>

namespace
{
TEST(FotoWinOptions, BaseAnswersSwitchEveryConversionOnAndDoNotFitToTheWidth)
{
    CFotoWinOptions options;
    EXPECT_EQ(options.IsExcelConversionOn(), 1);
    EXPECT_EQ(options.IsOutlookConversionOn(), 1);
    EXPECT_EQ(options.IsWordConversionOn(), 1);
    EXPECT_EQ(options.IsBatchConversionOn(), 1);
    EXPECT_EQ(options.IsLibreOfficeConversionOn(), 1);
    EXPECT_EQ(options.IsOfficeConversionOn(), 1);
    EXPECT_EQ(options.IsFitWidthAtLoad(), 0);
}

TEST(FotoWinOptions, BaseQuickViewListNamesGifTwice)
{
    CFotoWinOptions options;
    // Compared as one string, so the order, the blanks and the repeated .gif all count.
    EXPECT_EQ(options.GetQuickViewExtensions(), CString(L".tif .jpg .gif .pdf .htm .html .gif .png"));
}

struct FileTestCase
{
    const wchar_t* path;
    int libreOffice;
    int office;
    int outlook;
};

void PrintTo(const FileTestCase& c, std::ostream* os)
{
    // Narrows each character, which is enough for the ASCII paths below.
    for (const wchar_t* p = c.path; *p; ++p)
        *os << static_cast<char>(*p);
}

class FotoWinOptionsFileTests : public ::testing::TestWithParam<FileTestCase>
{
};

TEST_P(FotoWinOptionsFileTests, CompareTheLowerCasedExtensionExactly)
{
    CFotoWinOptions options;
    const FileTestCase& c = GetParam();
    // The path is added to the message, so a failure names the file.
    EXPECT_EQ(options.IsLibreOfficeFile(c.path), c.libreOffice) << CString(c.path).GetString();
    EXPECT_EQ(options.IsOfficeFile(c.path), c.office) << CString(c.path).GetString();
    EXPECT_EQ(options.IsOutlookMessageFile(c.path), c.outlook) << CString(c.path).GetString();
}

// Word and Excel files answer 1 for both LibreOffice and Office, .odt and .ods for LibreOffice
// alone. The last three rows match nothing: .docm only begins like .doc, "doc" has no dot, and in
// /a.doc/bild.pdf the .doc belongs to the folder.
INSTANTIATE_TEST_SUITE_P(Extensions, FotoWinOptionsFileTests,
                         ::testing::Values(FileTestCase{L"/a/brief.ODT", 1, 0, 0},
                                           FileTestCase{L"/a/tabelle.ods", 1, 0, 0},
                                           FileTestCase{L"/a/brief.Doc", 1, 1, 0},
                                           FileTestCase{L"/a/brief.docx", 1, 1, 0},
                                           FileTestCase{L"/a/t.XLS", 1, 1, 0},
                                           FileTestCase{L"/a/t.xlsx", 1, 1, 0},
                                           FileTestCase{L"/a/mail.MSG", 0, 0, 1},
                                           FileTestCase{L"/a/brief.docm", 0, 0, 0},
                                           FileTestCase{L"/a/doc", 0, 0, 0},
                                           FileTestCase{L"/a.doc/bild.pdf", 0, 0, 0}));
} // namespace

// The clipboard's file list of marked documents: the drop-files block against its golden
// bytes, and the texts Linux file managers paste.

#include "shell/commands/FileListClipboard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
std::vector<std::uint8_t> ReadFixture(const char* name)
{
    // A file that cannot be opened yields no bytes, so a missing fixture shows up as a failed
    // comparison in the test.
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/shell/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<CString> TwoPaths{L"/d/a.tif", L"/d/Post/b.pdf"};
} // namespace

TEST(FileListClipboardTest, TheDropFilesBlockMatchesItsGoldenBytes)
{
    const std::vector<std::uint8_t> block = BuildDropFilesBlock(TwoPaths);
    // Each path takes its characters and a closing zero, 8 + 1 and 13 + 1, at two bytes each. The
    // 22 are the 20-byte header and the last zero that ends the list: 46 + 22 = 68 bytes.
    EXPECT_EQ(block.size(), (8u + 1u + 13u + 1u) * 2u + 22u);
    EXPECT_EQ(block, ReadFixture("dropfiles_two_paths.bin"));
}

TEST(FileListClipboardTest, AnEmptyListIsTheHeaderAndOneZero)
{
    const std::vector<std::uint8_t> block = BuildDropFilesBlock({});
    ASSERT_EQ(block.size(), 22u);
    // The header starts with the offset of the list, right behind its own 20 bytes; byte 16 is the
    // flag for wide characters.
    EXPECT_EQ(block[0], 20);
    EXPECT_EQ(block[16], 1);
    EXPECT_EQ(block[20], 0);
    EXPECT_EQ(block[21], 0);
}

TEST(FileListClipboardTest, TheUriListNamesEachFileOnALineOfItsOwn)
{
    EXPECT_EQ(BuildUriList(TwoPaths), "file:///d/a.tif\r\nfile:///d/Post/b.pdf\r\n");
    EXPECT_EQ(BuildGnomeCopiedFiles(TwoPaths), "copy\nfile:///d/a.tif\nfile:///d/Post/b.pdf");
}

TEST(FileListClipboardTest, SpacesAndUmlautsArePercentEncoded)
{
    // Ü is U+00DC, two bytes in UTF-8, and each byte is encoded by itself.
    EXPECT_EQ(FileUri(L"/d/Über uns.pdf"), "file:///d/%C3%9Cber%20uns.pdf");
}

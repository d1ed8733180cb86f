/*
 * Writes and reads text files in several encodings and compares raw bytes on one side and decoded
 * lines on the other. Written produces a file through CStdioFileEx and returns its bytes; Lines
 * puts given bytes on disk and reads them through the class. Both set the code page before Open
 * and use the same path, so each call replaces what the previous one left. The remaining cases
 * work with the class directly to seek or to see Open fail.
 */
#include "foundation/text/encodings/StdioFileEx.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace
{
// Binary mode keeps line ends as they are on disk.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Gives each test a new folder and removes it afterwards, so no test sees another's file.
class StdioFileExTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "stdiofileex-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in the buffer, so pattern holds the real
        // path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_path = m_folder + "/text.txt";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Written(int codePage, UINT extraFlags, const std::vector<const wchar_t*>& texts)
    {
        CStdioFileEx file;
        file.SetCodePage(codePage);
        EXPECT_TRUE(file.Open(FromUTF8(m_path), CFile::modeCreate | CFile::modeWrite | extraFlags));
        for (const wchar_t* text : texts)
            file.WriteString(text);
        // Closed before reading back, so that nothing written is still held in a buffer.
        file.Close();
        return ReadBytes(m_path);
    }

    std::vector<std::wstring> Lines(const std::string& bytes, int codePage)
    {
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before it is opened for reading.
        std::ofstream(m_path, std::ios::binary) << bytes;
        CStdioFileEx file;
        file.SetCodePage(codePage);
        EXPECT_TRUE(file.Open(FromUTF8(m_path), CFile::modeRead));
        std::vector<std::wstring> lines;
        // Starts non-empty so that the check after the loop shows that the failing ReadString
        // clears the line, even for an empty file.
        CString line = L"vorher";
        while (file.ReadString(line))
            lines.push_back(line.str());
        EXPECT_TRUE(line.IsEmpty());
        return lines;
    }

    std::string m_folder;
    std::string m_path;
};
} // namespace

TEST_F(StdioFileExTest, WritesTheBytesOfEachEncodingAtTheStartOfANewFile)
{
    struct Case
    {
        int codePage;
        UINT flags;
        const wchar_t* text;
        std::string bytes;
    };
    // A character the code page lacks is written as "#", while a real "?" stays. modeUtf16
    // overrides the code page, and U+1D11E then becomes the surrogates D834 DD1E, low byte first.
    const Case cases[] = {
        {1252, 0, L"ä\n", "\xE4\x0A"},
        {-1, 0, L"ä\n", "\xE4\x0A"},
        {65001, 0, L"ä\n", "\xEF\xBB\xBF\xC3\xA4\x0A"},
        {1252, CStdioFileEx::modeUtf16, L"ä\n", std::string("\xFF\xFE\xE4\x00\x0A\x00", 6)},
        {1252, 0, L"€", "\x80"},
        {1252, 0, L"łx?", "#x?"},
        {1252, 0, L"a\nb\n", "a\nb\n"},
        {1250, 0, L"ł€\U0001D11E", "\xB3\x80#"},
        {65001, 0, L"\U0001D11E", "\xEF\xBB\xBF\xF0\x9D\x84\x9E"},
        {1252, CStdioFileEx::modeUtf16, L"\U0001D11E", std::string("\xFF\xFE\x34\xD8\x1E\xDD", 6)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.codePage, c.flags, {c.text}), c.bytes) << c.codePage << " " << ToUTF8(c.text);
}

TEST_F(StdioFileExTest, WritesTheMarkOnlyAtTheStart)
{
    // The literal is split because "a" is a hex digit and would otherwise be taken into the escape
    // \xBF.
    EXPECT_EQ(Written(65001, 0, {L"a\n", L"b\n"}), "\xEF\xBB\xBF" "a\nb\n");
    EXPECT_EQ(Written(1252, CStdioFileEx::modeUtf16, {L"a", L"b"}), std::string("\xFF\xFE" "a\0b\0", 6));
}

TEST_F(StdioFileExTest, ReadsLinesWithoutTheirEnds)
{
    EXPECT_EQ(Lines("a\r\nb\n", 1252), (std::vector<std::wstring>{L"a", L"b"}));
    // Only the one "\r" directly before the "\n" belongs to the line end.
    EXPECT_EQ(Lines("a\r\r\n", 1252), (std::vector<std::wstring>{L"a\r"}));
    // An empty line counts as a line, and so does a last one without an end.
    EXPECT_EQ(Lines("a\n\nletzte", 1252), (std::vector<std::wstring>{L"a", L"", L"letzte"}));
    EXPECT_EQ(Lines("", 65001), std::vector<std::wstring>{});
    EXPECT_EQ(Lines("\xE4\x80\n", -1), (std::vector<std::wstring>{L"ä€"}));
}

TEST_F(StdioFileExTest, TheMarkDecidesTheEncodingOfWhatIsRead)
{
    // The length is given because of the NULs inside. The mark FF FE wins over either code page.
    const std::string utf16("\xFF\xFE" "a\0\xE4\0\r\0\n\0\x34\xD8\x1E\xDD", 14);
    EXPECT_EQ(Lines(utf16, 1252), (std::vector<std::wstring>{L"aä", L"\U0001D11E"}));
    EXPECT_EQ(Lines(utf16, 65001), (std::vector<std::wstring>{L"aä", L"\U0001D11E"}));
    // Big-endian UTF-16 is not recognised: its bytes are 8-bit text.
    EXPECT_EQ(Lines(std::string("\xFE\xFF\0a", 4), 1252), (std::vector<std::wstring>{std::wstring(L"þÿ\0a", 4)}));
    EXPECT_EQ(Lines("\xEF\xBB\xBF\xC3\xA4\n", 65001), (std::vector<std::wstring>{L"ä"}));
    EXPECT_EQ(Lines("\xC3\xA4\n", 65001), (std::vector<std::wstring>{L"ä"}));
    // The UTF-8 mark counts only under code page 65001; under 1252 its three bytes are read as
    // text.
    EXPECT_EQ(Lines("\xEF\xBB\xBF" "a", 1252), (std::vector<std::wstring>{L"ï»¿a"}));
}

TEST_F(StdioFileExTest, AByteThatDoesNotDecodeGivesAReplacementAndTheLineGoesOn)
{
    EXPECT_EQ(Lines("a\xFF" "b\n", 65001), (std::vector<std::wstring>{L"a\uFFFDb"}));
    // No character begins with ED A0, so each of the three bytes gets its own replacement. E2 82
    // in the next case is a valid beginning cut short and gets a single one, also at the end of
    // the file.
    EXPECT_EQ(Lines("\xED\xA0\x80x\n", 65001), (std::vector<std::wstring>{L"\uFFFD\uFFFD\uFFFDx"}));
    EXPECT_EQ(Lines("\xE2\x82" "x\xE2\x82", 65001), (std::vector<std::wstring>{L"\uFFFDx\uFFFD"}));
    EXPECT_EQ(Lines("\xC0\xAF\n", 65001), (std::vector<std::wstring>{L"\uFFFD\uFFFD"}));
}

// Runs of ASCII are decoded in blocks; a character of several bytes, or one that does not
// decode, at every place of a block and across its end reads as it does alone.
TEST_F(StdioFileExTest, CharactersAtEveryPlaceOfALineReadTheSame)
{
    const struct
    {
        int codePage;
        std::string bytes;
        wchar_t character;
    } cases[] = {
        {65001, "\xC3\xA4", L'\u00E4'},
        {65001, "\xE2\x82\xAC", L'\u20AC'},
        {65001, "\xF0\x9F\x98\x80", L'\U0001F600'},
        {65001, "\xFF", L'\uFFFD'},
        {1252, "\x80", L'\u20AC'},
        {1252, "\xE4", L'\u00E4'},
    };
    for (const auto& c : cases)
    {
        std::string text;
        std::vector<std::wstring> expected;
        for (size_t before = 0; before < 40; ++before)
        {
            // The character stands behind 0 to 39 letters and again at the end of the line. With
            // before = 2 the line is "aa", the character, 37 times "b" and the character again.
            text += std::string(before, 'a') + c.bytes + std::string(39 - before, 'b') + c.bytes + "\r\n";
            expected.push_back(std::wstring(before, L'a') + c.character + std::wstring(39 - before, L'b') +
                               c.character);
        }
        EXPECT_EQ(Lines(text, c.codePage), expected) << c.bytes;
    }
}

TEST_F(StdioFileExTest, LongLinesAreReadWhole)
{
    const std::wstring longLine(10000, L'ä');
    std::string utf16("\xFF\xFE", 2), narrow;
    for (wchar_t ch : longLine)
    {
        // Low byte first; two bytes are enough because ä lies below U+10000.
        utf16 += static_cast<char>(ch & 0xFF);
        utf16 += static_cast<char>(ch >> 8);
        narrow += '\xE4';
    }
    utf16 += std::string("\n\0k\0", 4);
    EXPECT_EQ(Lines(utf16, 1252), (std::vector<std::wstring>{longLine, L"k"}));
    EXPECT_EQ(Lines(narrow + "\nk", 1252), (std::vector<std::wstring>{longLine, L"k"}));
}

TEST_F(StdioFileExTest, SeekingBackToTheStartSkipsTheMarkAgain)
{
    // Once with the UTF-16 mark and once with the UTF-8 one, both opened under 65001.
    for (const std::string& bytes : {std::string("\xFF\xFE" "a\0\n\0", 6), std::string("\xEF\xBB\xBF" "a\n")})
    {
        std::ofstream(m_path, std::ios::binary) << bytes;
        CStdioFileEx file;
        file.SetCodePage(65001);
        ASSERT_TRUE(file.Open(FromUTF8(m_path), CFile::modeRead));
        CString line;
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_EQ(line.str(), L"a");
        // Reads to the end of the file first, so the Seek must also make reading possible again.
        EXPECT_FALSE(file.ReadString(line));
        file.Seek(0, CFile::begin);
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_EQ(line.str(), L"a");
    }
}

TEST_F(StdioFileExTest, ACodePageTheSystemDoesNotKnowMakesOpenFail)
{
    CStdioFileEx file;
    file.SetCodePage(99999);
    CFileException error;
    EXPECT_FALSE(file.Open(FromUTF8(m_path), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::genericException);
    // Open must refuse the code page before modeCreate takes effect, so no file is left behind.
    EXPECT_FALSE(std::filesystem::exists(m_path));

    // Code pages other than 1252 and UTF-8 do work, also one with two-byte characters: in 932 the
    // bytes 81 40 are one character, although 40 alone would be "@".
    EXPECT_EQ(Lines("\xB3\n", 1250), (std::vector<std::wstring>{L"ł"}));
    EXPECT_EQ(Lines("\x81\x40\n", 932), (std::vector<std::wstring>{L"\u3000"}));
}

/*
 * Writes exact bytes to a file, reads them back through the two readers and compares the text. The
 * tables cover encodings and line ends; further checks show that a failed read returns FALSE and
 * keeps the caller's text.
 */
#include "foundation/system/files/TextFileReading.h"

#include "platform/File.h"

#include "../CStringPrinter.h"
#include "TestFolder.h"

using TextFileReading = TestFolder;

TEST_F(TextFileReading, ReadTextFileDetectsTheEncodingAndEndsLinesWithLf)
{
    // The mixed case step by step: CR LF turns it into CR LF LF LF CR a CR, LF CR then drops the
    // CR before a, and the last rule turns both remaining CRs into LF. A stray 0x80 makes the
    // bytes invalid as UTF-8, so all three are read singly. The UTF-16 case has 13 bytes; the odd
    // last one is dropped.
    const std::pair<std::string, const wchar_t*> cases[] = {
        {"\xEF\xBB\xBF\xC3\xA4"
         "b",
         L"äb"},
        {"\xE4", L"ä"},
        {"\xC3\xA4\x80", L"Ã¤€"},
        {"a\r\nb\r\n", L"a\nb\n"},
        {"a\n\rb\rc", L"a\nb\nc"},
        // The three rules one after the other: CR LF, then LF CR, then each CR.
        {"\r\r\n\n\r\n\ra\r", L"\n\n\n\na\n"},
        {"\n\r\n\r", L"\n\n"},
        {"\r\n\r", L"\n"},
        {std::string("\xFF\xFE"
                     "a\0\r\0\n\0\x34\xD8\x1E\xDD"
                     "x",
                     13),
         L"a\n\U0001D11E"},
        {"", L""},
    };
    for (const auto& [bytes, expected] : cases)
    {
        Write("datei.txt", bytes);
        // A text set beforehand shows that an empty file clears it.
        CString text = L"vorher";
        EXPECT_TRUE(ReadTextFile(At("datei.txt"), text)) << bytes;
        EXPECT_EQ(text, CString(expected)) << bytes;
    }
}

TEST_F(TextFileReading, ReadTextFileLeavesTheTextAloneWhenItCannotRead)
{
    CString text = L"vorher";
    EXPECT_FALSE(ReadTextFile(At("fehlt.txt"), text));
    std::filesystem::create_directory(Native("ordner.txt"));
    EXPECT_FALSE(ReadTextFile(At("ordner.txt"), text));
    Write("datei.txt", "neu");
    CFile held;
    // While this handle is open the read fails, although the file exists.
    ASSERT_TRUE(held.Open(At("datei.txt"), CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_FALSE(ReadTextFile(At("datei.txt"), text));
    EXPECT_EQ(text, CString(L"vorher"));
}

TEST_F(TextFileReading, ReadTextFileLinesJoinsLinesWithCrLf)
{
    struct Case
    {
        std::string bytes;
        int codePage;
        const wchar_t* expected;
    };
    // The line end after the last line is dropped, not turned into CR LF. The UTF-16 mark wins
    // over the given 1252. The length 14 is spelled out because the bytes contain zeros, which
    // would otherwise end the string.
    const Case cases[] = {
        {"a\r\nb\r\n", 1252, L"a\r\nb"},
        {"a\nb", 1252, L"a\r\nb"},
        {std::string("\xFF\xFE"
                     "a\0\r\0\n\0b\0\r\0\n\0",
                     14),
         1252, L"a\r\nb"},
        {"\xEF\xBB\xBF\xC3\xA4\n", 0, L"ä"},
        {"\xE4\n", 0, L"ä"},
        {"\xC3\xA4", 65001, L"ä"},
        {"", 0, L""},
    };
    for (const Case& c : cases)
    {
        Write("datei.txt", c.bytes);
        CString text = L"vorher";
        EXPECT_TRUE(ReadTextFileLines(At("datei.txt"), text, c.codePage)) << c.bytes;
        EXPECT_EQ(text, CString(c.expected)) << c.bytes;
    }
    CString text = L"vorher";
    EXPECT_FALSE(ReadTextFileLines(At("fehlt.txt"), text, 0));
    EXPECT_EQ(text, CString(L"vorher"));
}

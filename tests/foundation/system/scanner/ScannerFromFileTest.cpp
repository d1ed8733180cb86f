/*
 * Checks how a scanner takes its text from a file. Each test writes a file, reads it through
 * FromFile with a code page and compares text, position and error record. A failed read empties
 * the scanner and sets it back to the start, while a successful one swaps the text and leaves
 * position and error as they were.
 */
#include "ScannerTestSupport.h"
#include "../files/TestFolder.h"
#include "foundation/system/files/Filename.h"

namespace
{
// A temporary file of the program, removed at the end of the test.
class CTempTextFile
{
public:
    explicit CTempTextFile(const CString& content)
    {
        m_file.MakeTemp(L"txt");
        // ASSERT macros cannot be used in a constructor, so the outcome is kept for the test to
        // check through Written().
        m_written = m_file.WriteText(content) != FALSE;
    }
    // Runs even when an ASSERT ends the test early, so the file does not stay behind.
    ~CTempTextFile() { m_file.Delete(0); }
    // A copy would delete the same file a second time.
    CTempTextFile(const CTempTextFile&) = delete;
    CTempTextFile& operator=(const CTempTextFile&) = delete;

    const CFilename& File() const { return m_file; }
    bool Written() const { return m_written; }

private:
    CFilename m_file;
    bool m_written = false;
};
} // namespace

TEST(ScannerFromFile, MissingFileEmptiesTheScanner)
{
    CScanner scanner(L"old text");
    scanner.SetPos(3);
    scanner.SetError(1, 15);
    CFilename missing;
    // MakeTemp without WriteText leaves nothing to read under this name.
    missing.MakeTemp(L"txt");
    EXPECT_FALSE(scanner.FromFile(missing, 0));
    EXPECT_EQ(CString(scanner), CString());
    EXPECT_EQ(scanner.GetPos(), 0);
    EXPECT_EQ(scanner.GetErrorPos(), -1);
}

TEST(ScannerFromFile, ReadsPlainEmptyAndAccentedFiles)
{
    // An empty file counts as a successful read, unlike a missing one.
    for (const wchar_t* content : {L"This is a test file.", L"", L"Üñîçødë", L"€ and Ж beyond Latin-1"})
    {
        const CTempTextFile file(content);
        ASSERT_TRUE(file.Written());
        CScanner scanner(L"old");
        EXPECT_TRUE(scanner.FromFile(file.File(), 0)) << ToUTF8(content);
        EXPECT_EQ(CString(scanner), CString(content));
    }
}

TEST(ScannerFromFile, NegativeCodePageEmptiesTheScanner)
{
    const CTempTextFile file(L"This is a test file.");
    ASSERT_TRUE(file.Written());
    CScanner scanner(L"old");
    scanner.SetPos(2);
    EXPECT_FALSE(scanner.FromFile(file.File(), -1));
    EXPECT_EQ(CString(scanner), CString());
    EXPECT_EQ(scanner.GetPos(), 0);
}

// A file read into the scanner replaces the text only; reading goes on where it stood.
TEST(ScannerFromFile, ReadingKeepsPositionAndErrorRecord)
{
    const CTempTextFile file(L"one two");
    ASSERT_TRUE(file.Written());
    CScanner scanner(L"abcdef");
    scanner.SetPos(4);
    scanner.SetError(1, 19);
    EXPECT_TRUE(scanner.FromFile(file.File(), 0));
    EXPECT_EQ(scanner.GetPos(), 4);
    EXPECT_EQ(scanner.GetErrorPos(), 4);
    EXPECT_EQ(scanner.GetErrorIndex(), 19);
    // Position 4 was set in "abcdef" and now points at the t of "two".
    EXPECT_EQ(scanner.NextWord(), CString(L"two"));
}

TEST(ScannerFromFile, LinesComeBackJoinedByCrLf)
{
    const CTempTextFile file(L"first\nsecond");
    ASSERT_TRUE(file.Written());
    CScanner scanner;
    EXPECT_TRUE(scanner.FromFile(file.File(), 0));
    EXPECT_EQ(CString(scanner), CString(L"first\r\nsecond"));
    EXPECT_EQ(scanner.GetLine(2), CString(L"second"));
}

// GoogleTest allows one fixture class per suite name, so the tests that need a folder get a suite
// of their own.
class ScannerFromOldFile : public TestFolder
{
};

// Files of older installs are 8-bit Windows-1252 without a mark.
TEST_F(ScannerFromOldFile, ReadsWindows1252Files)
{
    // The literal is split because the d would otherwise be read as a further hex digit of \xF8.
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells
    // the two apart.
    Write("ansi.txt", "\xDC\xF1\xEE\xE7\xF8"
                      "d\xEB \x80");
    for (int codePage : {0, 1252})
    {
        CScanner scanner;
        EXPECT_TRUE(scanner.FromFile(CFilename(At("ansi.txt")), codePage));
        EXPECT_EQ(CString(scanner), CString(L"Üñîçødë €")) << codePage;
    }
}

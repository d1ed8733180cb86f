/*
 * Tests the file classes of the platform layer: CFile, CMemFile, CStdioFile and CFileFind. Tests
 * that touch the disk use a fixture with a folder of their own and compare results through plain
 * standard streams, so a class is not checked by means of itself. CMemFile needs no folder and is
 * tested without the fixture. Expected failures go through FileFailureCause, which turns a thrown
 * CFileException into a comparable number. Files written by a class are closed, by Close or by
 * leaving a block, before their bytes are compared.
 */
#include "platform/File.h"
#include "platform/FileFind.h"
#include "platform/MemFile.h"
#include "platform/StdioFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

namespace
{
// A fresh folder per test, removed afterwards.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // TempDir ends in a separator, so the folder name is appended directly. mkdtemp then fills
        // in the X characters within the string.
        std::string pattern = ::testing::TempDir() + "orva_file_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    CString PathOf(const char* name) const { return FromUTF8(m_folder + "/" + name); }
    void WriteBytes(const char* name, const std::string& bytes) const
    {
        std::ofstream(m_folder + "/" + name, std::ios::binary) << bytes;
    }
    std::string ReadBytes(const char* name) const
    {
        std::ifstream in(m_folder + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string m_folder;
};

// Runs the action and returns the cause of the CFileException it throws, or -1 if it throws
// nothing. Exceptions of other types pass through to the test framework.
int FileFailureCause(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (CFileException* e)
    {
        // The exception is thrown as a pointer and the catcher has to release it, so the cause is
        // copied before Delete ends the object's life.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}
} // namespace

TEST_F(FileTest, WritesReadsSeeksAndSizes)
{
    CFile file;
    ASSERT_TRUE(file.Open(PathOf("data.bin"), CFile::modeCreate | CFile::modeReadWrite));
    file.Write("abcdef", 6);
    EXPECT_EQ(file.GetPosition(), 6u);
    EXPECT_EQ(file.GetLength(), 6u);
    file.SeekToBegin();
    // The zeros behind the six bytes read serve as the terminator that the string comparison
    // needs.
    char buffer[10] = {};
    EXPECT_EQ(file.Read(buffer, 10), 6u);
    EXPECT_STREQ(buffer, "abcdef");
    // Two bytes before the end of a six-byte file is position 4, which leaves "ef" for the
    // following read of up to ten bytes.
    EXPECT_EQ(file.Seek(-2, CFile::end), 4u);
    EXPECT_EQ(file.Read(buffer, 10), 2u);
    file.SetLength(3);
    EXPECT_EQ(file.SeekToEnd(), 3u);
    // Ten bytes before the beginning would be a negative position, which is refused with an
    // exception.
    EXPECT_EQ(FileFailureCause([&] { file.Seek(-10, CFile::begin); }), CFileException::badSeek);
    file.Flush();
    file.Close();
    EXPECT_EQ(ReadBytes("data.bin"), "abc");
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
}

TEST_F(FileTest, OpenKeepsTheAbsolutePathAndItsParts)
{
    std::filesystem::create_directory(m_folder + "/sub");
    WriteBytes("Bericht.v2.txt", "x");
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working folder belongs to the whole process. It is restored before the first assertion,
    // because a failing ASSERT leaves the test at once and would strand later tests in a folder
    // that TearDown deletes.
    std::filesystem::current_path(m_folder + "/sub");
    CFile file;
    const bool opened = file.Open(L"../Bericht.v2.txt", CFile::modeRead);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(opened);
    // The relative name was resolved when the file was opened, so the path stays correct after the
    // working folder has changed back.
    EXPECT_EQ(file.GetFilePath(), PathOf("Bericht.v2.txt"));
    EXPECT_EQ(file.GetFileName(), CString(L"Bericht.v2.txt"));
    // The title loses only its last extension: "Bericht.v2.txt" becomes "Bericht.v2".
    EXPECT_EQ(file.GetFileTitle(), CString(L"Bericht.v2"));
    // SetFilePath stores the text as given; unlike Open it does not turn "." into an absolute
    // path.
    file.SetFilePath(L".");
    EXPECT_EQ(file.GetFilePath(), CString(L"."));
}

TEST_F(FileTest, OpenKeepsEverySpellingOfAnAbsolutePathInItsNormalForm)
{
    std::filesystem::create_directory(m_folder + "/sub");
    WriteBytes("Bericht.txt", "x");
    // The detour through "sub/.." works only because "sub" exists; the system could not resolve
    // the path otherwise.
    for (const std::string& spelling : {m_folder + "/Bericht.txt", m_folder + "/sub/../Bericht.txt",
                                        m_folder + "//Bericht.txt", m_folder + "/./Bericht.txt"})
    {
        CFile file;
        ASSERT_TRUE(file.Open(FromUTF8(spelling), CFile::modeRead)) << spelling;
        EXPECT_EQ(file.GetFilePath(), PathOf("Bericht.txt")) << spelling;
    }
}

TEST_F(FileTest, FailedOpenFillsTheExceptionAndTheConstructorThrows)
{
    WriteBytes("plain", "x");
    std::filesystem::create_directory(m_folder + "/folder");
    struct Case
    {
        const char* name;
        UINT flags;
        int cause;
    };
    // The cases separate failures that look alike. A missing parent folder counts as fileNotFound
    // even when creating, while "plain/below" is a badPath because it uses a regular file as a
    // folder. Opening a folder itself is accessDenied.
    const Case cases[] = {
        {"missing.txt", CFile::modeRead, CFileException::fileNotFound},
        {"no/such/folder.txt", CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound},
        {"plain/below", CFile::modeRead, CFileException::badPath},
        {"folder", CFile::modeRead, CFileException::accessDenied},
    };
    for (const Case& c : cases)
    {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(PathOf(c.name), c.flags, &error)) << c.name;
        EXPECT_EQ(error.m_cause, c.cause) << c.name;
        EXPECT_EQ(error.m_strFileName, PathOf(c.name));
        EXPECT_GT(error.m_lOsError, 0);
        // The constructor has no way to return FALSE, so the same failure must arrive as an
        // exception with the same cause.
        EXPECT_EQ(FileFailureCause([&] { CFile thrown(PathOf(c.name), c.flags); }), c.cause) << c.name;
    }
}

TEST_F(FileTest, CreateTruncatesUnlessNoTruncateIsGiven)
{
    WriteBytes("keep", "12345");
    WriteBytes("trunc", "12345");
    {
        // With modeNoTruncate the old content survives and writing starts at the beginning: "ab"
        // over "12345" gives "ab345". Without it the file is emptied first and just "ab" remains.
        CFile keep(PathOf("keep"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        keep.Write("ab", 2);
        CFile trunc(PathOf("trunc"), CFile::modeCreate | CFile::modeWrite);
        trunc.Write("ab", 2);
    }
    EXPECT_EQ(ReadBytes("keep"), "ab345");
    EXPECT_EQ(ReadBytes("trunc"), "ab");
}

TEST_F(FileTest, ShareModesDecideWhetherASecondOpenSucceeds)
{
    WriteBytes("shared", "content");
    struct Case
    {
        UINT first;
        UINT second;
        bool secondOpens;
    };
    // Both sides have to agree: an open is refused if its access is denied by the file already
    // open, or if it denies what that one holds. Two readers that each deny writing get along, but
    // a reader that denies writing keeps out a writer, and an exclusive open tolerates no second
    // one.
    const Case cases[] = {
        {CFile::modeRead, CFile::modeRead, false}, // compatibility mode opens exclusively
        {CFile::modeRead | CFile::shareExclusive, CFile::modeRead | CFile::shareDenyNone, false},
        {CFile::modeRead | CFile::shareDenyNone, CFile::modeRead | CFile::shareExclusive, false},
        {CFile::modeRead | CFile::shareDenyNone, CFile::modeReadWrite | CFile::shareDenyNone, true},
        {CFile::modeRead | CFile::shareDenyWrite, CFile::modeRead | CFile::shareDenyWrite, true},
        {CFile::modeRead | CFile::shareDenyWrite, CFile::modeRead | CFile::shareExclusive, false},
        {CFile::modeRead | CFile::shareDenyWrite, CFile::modeCreate | CFile::modeWrite, false},
    };
    for (const Case& c : cases)
    {
        // The first file stays open during the second attempt and is closed at the end of each
        // pass, so the cases do not affect one another.
        CFile first(PathOf("shared"), c.first);
        CFile second;
        CFileException error;
        EXPECT_EQ(second.Open(PathOf("shared"), c.second, &error) == TRUE, c.secondOpens)
            << c.first << " " << c.second;
        if (!c.secondOpens)
        {
            EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
        }
    }
    // The refused truncating open left the content alone.
    EXPECT_EQ(ReadBytes("shared"), "content");
}

TEST_F(FileTest, ReadingAFileOpenedForWritingIsAnAccessError)
{
    CFile file(PathOf("w"), CFile::modeCreate | CFile::modeWrite);
    char ch = 0;
    // modeWrite grants no read access, so reading throws instead of reporting zero bytes as at the
    // end of a file.
    EXPECT_EQ(FileFailureCause([&] { file.Read(&ch, 1); }), CFileException::accessDenied);
}

TEST_F(FileTest, PathsAreUtf8OnDisk)
{
    CFile file(PathOf("Bücher ß.txt"), CFile::modeCreate | CFile::modeWrite);
    file.Close();
    // The literal is split because a hexadecimal escape takes in every hex digit that follows;
    // without the break the "c" of "cher" would become part of the escape.
    EXPECT_TRUE(std::filesystem::exists(m_folder + "/B\xC3\xBC"
                                                   "cher \xC3\x9F.txt"));
}

TEST_F(FileTest, GetStatusGivesSizeTimeAndAttributes)
{
    WriteBytes("sized", std::string(1234, 'x'));
    std::filesystem::create_directory(m_folder + "/dir");
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(PathOf("sized"), status));
    EXPECT_EQ(status.m_size, 1234u);
    EXPECT_EQ(status.m_szFullName, PathOf("sized"));
    EXPECT_EQ(status.m_attribute & CFile::directory, 0);
    EXPECT_GT(status.m_mtime, 0);
    // The same status object is used again, so the size of 0 for a folder also shows that the
    // earlier 1234 was overwritten.
    ASSERT_TRUE(CFile::GetStatus(PathOf("dir"), status));
    EXPECT_NE(status.m_attribute & CFile::directory, 0);
    EXPECT_EQ(status.m_size, 0u);
    EXPECT_FALSE(CFile::GetStatus(PathOf("missing"), status));
    // An empty path is reported as a failure, in the same way as a missing file.
    EXPECT_FALSE(CFile::GetStatus(L"", status));

    // The member form takes its data from the open file and needs no path from the caller.
    CFile open(PathOf("sized"), CFile::modeRead);
    ASSERT_TRUE(open.GetStatus(status));
    EXPECT_EQ(status.m_size, 1234u);
}

TEST_F(FileTest, RemoveDeletesFilesOnly)
{
    WriteBytes("gone", "x");
    std::filesystem::create_directory(m_folder + "/dir");
    CFile::Remove(PathOf("gone"));
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/gone"));
    EXPECT_EQ(FileFailureCause([&] { CFile::Remove(PathOf("gone")); }), CFileException::fileNotFound);
    // A folder is refused with accessDenied, even an empty one, and must still exist afterwards.
    EXPECT_EQ(FileFailureCause([&] { CFile::Remove(PathOf("dir")); }), CFileException::accessDenied);
    EXPECT_TRUE(std::filesystem::exists(m_folder + "/dir"));
}

TEST_F(FileTest, RenameNeverReplacesAnExistingTarget)
{
    WriteBytes("old", "old");
    WriteBytes("taken", "taken");
    std::filesystem::create_directory(m_folder + "/dir");
    // An existing target makes Rename throw, and the content of "taken" must be unchanged. Code
    // that wants to replace a file has to remove the target first.
    EXPECT_EQ(FileFailureCause([&] { CFile::Rename(PathOf("old"), PathOf("taken")); }),
              CFileException::accessDenied);
    EXPECT_EQ(ReadBytes("taken"), "taken");
    CFile::Rename(PathOf("old"), PathOf("new"));
    EXPECT_EQ(ReadBytes("new"), "old");
    CFile::Rename(PathOf("dir"), PathOf("dir2"));
    EXPECT_TRUE(std::filesystem::is_directory(m_folder + "/dir2"));
    // "old" was renamed to "new" above, so it now serves as the missing source.
    EXPECT_EQ(FileFailureCause([&] { CFile::Rename(PathOf("old"), PathOf("x")); }),
              CFileException::fileNotFound);
}

TEST(MemFile, GrowsInStepsAndFillsGapsWithZeros)
{
    CMemFile file(16);
    file.Write("abc", 3);
    // Seeking past the end is allowed and the next write fills the gap. Three bytes, then one byte
    // at position 10, give a length of 11 with zeros at positions 3 to 9.
    file.Seek(10, CFile::begin);
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 11u);
    file.SeekToBegin();
    char buffer[12] = {};
    EXPECT_EQ(file.Read(buffer, 12), 11u);
    // The explicit length of 11 keeps the embedded zeros, at which a plain C string would end.
    EXPECT_EQ(std::string(buffer, 11), std::string("abc\0\0\0\0\0\0\0z", 11));
    file.SetLength(20);
    EXPECT_EQ(file.GetLength(), 20u);
    // Shrinking pulls the position back to the new end. It was beyond 2 after the read, so it
    // becomes 2 and the next read returns nothing.
    file.SetLength(2);
    EXPECT_EQ(file.GetPosition(), 2u);
    EXPECT_EQ(file.Read(buffer, 5), 0u);
    EXPECT_EQ(FileFailureCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
    CFileStatus status;
    EXPECT_TRUE(file.GetStatus(status));
    EXPECT_EQ(status.m_size, 2u);
    EXPECT_TRUE(file.GetFilePath().IsEmpty());
}

TEST(MemFile, AttachedBufferWithoutGrowthIsAFixedWindow)
{
    BYTE buffer[4] = {'w', 'x', 'y', 'z'};
    // Without a growth step the attached bytes count as content at once, so the length is 4 before
    // anything is written.
    CMemFile file(buffer, sizeof(buffer));
    EXPECT_EQ(file.GetLength(), 4u);
    file.Write("AB", 2);
    EXPECT_EQ(buffer[1], 'B');
    bool refused = false;
    try
    {
        // Two bytes are already written, so three more would end at 5, beyond the four-byte
        // buffer. The file may not grow and throws a CMemoryException instead.
        file.Write("CDE", 3);
    }
    catch (CMemoryException* e)
    {
        refused = true;
        e->Delete();
    }
    EXPECT_TRUE(refused);
    // Detach hands back the caller's buffer and leaves the file empty.
    EXPECT_EQ(file.Detach(), buffer);
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFile, AttachedBufferWithGrowthMovesToItsOwnWhenFull)
{
    BYTE buffer[4] = {};
    CMemFile file;
    // With a growth step of 8 the buffer is mere capacity, so the file starts with length 0,
    // unlike one attached without growth.
    file.Attach(buffer, sizeof(buffer), 8);
    EXPECT_EQ(file.GetLength(), 0u);
    file.Write("abcd", 4);
    EXPECT_EQ(buffer[3], 'd');
    file.Write("efgh", 4); // beyond the caller's buffer
    EXPECT_EQ(file.GetLength(), 8u);
    BYTE* own = file.Detach();
    // The second write did not fit into the four bytes, so the content moved to memory of the
    // file's own, including the "abcd" written before.
    ASSERT_NE(own, buffer);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(own), 8), "abcdefgh");
    // After Detach the memory belongs to the caller, who has to release it with free.
    std::free(own);
    file.Write("x", 1); // a detached file starts over with a buffer of its own
    EXPECT_EQ(file.GetLength(), 1u);
}

TEST_F(FileTest, StdioTextModeWritesLineEndsAsGivenInUtf8)
{
    {
        // The block closes the file, so that buffered text reaches the disk before the bytes are
        // compared.
        CStdioFile file(PathOf("text.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString(L"ä\nzwei\n");
    }
    // The single character "ä" takes two bytes in UTF-8, and the line end stays one "\n" without
    // an added carriage return.
    EXPECT_EQ(ReadBytes("text.txt"), "\xC3\xA4\nzwei\n");
    {
        CStdioFile file(PathOf("text.txt"), CFile::modeWrite); // without create: appends
        file.WriteString(L"drei");
    }
    EXPECT_EQ(ReadBytes("text.txt"), "\xC3\xA4\nzwei\ndrei");
}

TEST_F(FileTest, StdioTextModeReadsLinesWithoutTheirEnds)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::vector<CString> lines;
    };
    // Both "\r\n" and "\n" end a line, but a carriage return on its own is content. A last line
    // without an end is still delivered, as "c" is, while a final "\n" adds no extra empty line:
    // "\n\n" gives two lines, not three. The 10000 characters check that a long line comes back in
    // one piece.
    const Case cases[] = {
        {"crlf", "a\r\nb\nc", {L"a", L"b", L"c"}},
        {"lone cr stays", "a\rb\n", {L"a\rb"}},
        {"empty lines", "\n\n", {L"", L""}},
        {"utf8",
         "Gr\xC3\xBC\xC3\x9F"
         "e\n",
         {L"Grüße"}},
        {"empty file", "", {}},
        {"long line", std::string(10000, 'q'), {CString(L'q', 10000)}},
    };
    for (const Case& c : cases)
    {
        WriteBytes(c.name, c.bytes);
        CStdioFile file(PathOf(c.name), CFile::modeRead);
        std::vector<CString> lines;
        CString line;
        while (file.ReadString(line))
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST_F(FileTest, StdioBinaryModeKeepsUtf16UnitsAndCarriageReturns)
{
    {
        CStdioFile file(PathOf("wide"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString(L"ä\r\nb");
    }
    // In binary mode each unit takes two bytes, low byte first: "ä" becomes E4 00. Four units give
    // 8 bytes, and the length is passed explicitly because of the zeros among them.
    EXPECT_EQ(ReadBytes("wide"), std::string("\xE4\0\r\0\n\0b\0", 8));
    CStdioFile file(PathOf("wide"), CFile::modeRead | CFile::typeBinary);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    // Only the "\n" is removed in binary mode; the carriage return before it remains part of the
    // line.
    EXPECT_EQ(line, CString(L"ä\r"));
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, CString(L"b"));
    EXPECT_FALSE(file.ReadString(line));
}

TEST_F(FileTest, StdioBufferFormStopsAtTheBufferAndGoesOnThere)
{
    WriteBytes("lines", "abcdef\ngh\n");
    CStdioFile file(PathOf("lines"), CFile::modeRead);
    // Five places hold four characters and the terminator, so "abcdef\n" arrives as "abcd" and
    // then "ef\n". This form keeps the "\n", which lets the caller tell a finished line from one
    // cut off by the buffer. A null result marks the end of the file.
    wchar_t buffer[5];
    ASSERT_NE(file.ReadString(buffer, 5), nullptr);
    EXPECT_STREQ(buffer, L"abcd");
    ASSERT_NE(file.ReadString(buffer, 5), nullptr);
    EXPECT_STREQ(buffer, L"ef\n");
    ASSERT_NE(file.ReadString(buffer, 5), nullptr);
    EXPECT_STREQ(buffer, L"gh\n");
    EXPECT_EQ(file.ReadString(buffer, 5), nullptr);
}

TEST_F(FileTest, StdioRawReadWriteSeekAndLength)
{
    CStdioFile file(PathOf("raw"), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    // The C library requires a positioning call between writing and reading on the same stream, so
    // this Seek is needed before the Read below.
    EXPECT_EQ(file.Seek(4, CFile::begin), 4u);
    char buffer[3] = {};
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_STREQ(buffer, "45");
    // Reading two bytes from position 4 leaves the position at 6.
    EXPECT_EQ(file.GetPosition(), 6u);
    file.Close();
    EXPECT_EQ(file.m_pStream, nullptr);
}

TEST_F(FileTest, FindFileMatchesWildcardsAndListsEveryEntry)
{
    WriteBytes("a.txt", "12");
    WriteBytes("b.TXT", "");
    WriteBytes("c.dat", "");
    WriteBytes("noext", "");
    std::filesystem::create_directory(m_folder + "/sub");
    struct Case
    {
        const char* pattern;
        std::vector<CString> names;
    };
    // "*.*" matches names without a dot too, such as "noext", and like "*" it includes "." and
    // "..". A pattern without wildcards finds the entry of that name, folder or not, whereas
    // "sub/" has nothing behind the slash and finds nothing.
    const Case cases[] = {
        {"*.txt", {L"a.txt"}},
        {"?.*t", {L"a.txt", L"c.dat"}}, // names compare exactly: b.TXT does not match
        {"*.*", {L".", L"..", L"a.txt", L"b.TXT", L"c.dat", L"noext", L"sub"}},
        {"*", {L".", L"..", L"a.txt", L"b.TXT", L"c.dat", L"noext", L"sub"}},
        {"*e*", {L"noext"}},
        {"a.txt", {L"a.txt"}},
        {"sub", {L"sub"}},
        {"missing", {}},
        {"*.none", {}},
        {"sub/", {}},
    };
    for (const Case& c : cases)
    {
        CFileFind finder;
        std::vector<CString> names;
        BOOL more = finder.FindFile(PathOf(c.pattern));
        while (more)
        {
            more = finder.FindNextFile();
            names.push_back(finder.GetFileName());
        }
        // The names are compared as found, without sorting, so the finder itself has to deliver
        // them in this order.
        EXPECT_EQ(names, c.names) << c.pattern;
    }
}

TEST_F(FileTest, FindFileDescribesTheFoundEntry)
{
    WriteBytes("a.txt", "12");
    std::filesystem::create_directory(m_folder + "/sub");
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile(PathOf("*")));
    int dots = 0;
    BOOL more = TRUE;
    while (more)
    {
        more = finder.FindNextFile();
        if (finder.IsDots())
        {
            // The special entries are counted and skipped, because the path checks below are meant
            // for real entries.
            ++dots;
            continue;
        }
        // The root comes without a trailing slash, so the file path is the root, a slash and the
        // name.
        EXPECT_EQ(finder.GetRoot(), FromUTF8(m_folder));
        EXPECT_EQ(finder.GetFilePath(), FromUTF8(m_folder) + L"/" + finder.GetFileName());
        if (finder.GetFileName() == L"a.txt")
        {
            EXPECT_FALSE(finder.IsDirectory());
            EXPECT_EQ(finder.GetLength(), 2u);
            EXPECT_EQ(finder.GetFileTitle(), CString(L"a"));
        }
        else
            EXPECT_TRUE(finder.IsDirectory());
    }
    EXPECT_EQ(dots, 2);
    // A further step after the last entry must simply fail again.
    EXPECT_FALSE(finder.FindNextFile());
}

// The searched folder is given back in its normal absolute form however it was spelled.
TEST_F(FileTest, FindFileGivesTheSearchedFolderInItsNormalForm)
{
    std::filesystem::create_directories(m_folder + "/a/b");
    WriteBytes("a/b/x.pdf", "1");
    const std::string a = m_folder + "/a";
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_folder);
    // The spellings vary in doubled slashes, "." and ".." steps and relative paths, and the last
    // one has no wildcard. Each must lead to the same root and the same file path.
    for (const std::string& pattern : {a + "/b/*.pdf", a + "//b/*.pdf", a + "/./b/*.pdf", a + "/b/../b/*.pdf",
                                       a + "/b/./*.pdf", std::string("a/b/*.pdf"), std::string("./a/b/x.pdf")})
    {
        CFileFind finder;
        ASSERT_TRUE(finder.FindFile(FromUTF8(pattern))) << pattern;
        finder.FindNextFile();
        EXPECT_EQ(finder.GetRoot(), FromUTF8(a + "/b")) << pattern;
        EXPECT_EQ(finder.GetFilePath(), FromUTF8(a + "/b/x.pdf")) << pattern;
    }
    std::filesystem::current_path(previous);
    CFileFind top;
    // For the root folder the normal form is the slash itself, which must not be cut off as a
    // trailing one.
    ASSERT_TRUE(top.FindFile(L"/*"));
    top.FindNextFile();
    EXPECT_EQ(top.GetRoot(), L"/");
}

// Sizes and permissions are read only when asked for, from the folder as it was searched:
// a relative pattern must still describe the entries it found.
TEST_F(FileTest, FindFileGivesSizeAndWritePermissionOfEveryEntryOfARelativePattern)
{
    // The folder is named "unter.txt" so that it matches the pattern as well and appears among the
    // files with size 0.
    std::filesystem::create_directories(m_folder + "/daten/unter.txt");
    WriteBytes("daten/lang.txt", "12345");
    WriteBytes("daten/fest.txt", "123");
    // Taking away the owner's write permission is what makes IsReadOnly true for this file.
    std::filesystem::permissions(m_folder + "/daten/fest.txt", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_folder);
    CFileFind finder;
    std::map<std::wstring, std::tuple<bool, ULONGLONG, bool>> found;
    BOOL more = finder.FindFile(L"daten/*.txt");
    while (more)
    {
        more = finder.FindNextFile();
        found[finder.GetFileName().str()] = {finder.IsDirectory() != FALSE, finder.GetLength(),
                                             finder.IsReadOnly() != FALSE};
    }
    // The working folder is restored only after the loop, because the relative "daten" must stay
    // valid while sizes and permissions are being read.
    std::filesystem::current_path(previous);
    const std::map<std::wstring, std::tuple<bool, ULONGLONG, bool>> expected = {
        {L"fest.txt", {false, 3, true}},
        {L"lang.txt", {false, 5, false}},
        {L"unter.txt", {true, 0, false}},
    };
    EXPECT_EQ(found, expected);
}

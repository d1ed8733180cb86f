/*
 * Runs the file system calls and the private temporary folder against real folders on disk. The
 * fixture tests prepare files with standard library and POSIX calls, run one platform function,
 * then check its error code and what is left on disk. At and Native give the same path as CString
 * and as a byte string. The PrivateTempFolder tests are about process lifetime: one forks, another
 * starts the test program again with an environment variable that g_childRun picks up during
 * static initialisation.
 */
#include "platform/FileSystemCalls.h"
#include "platform/PrivateTempFolder.h"
#include "platform/SystemError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::string ReadBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty string, just like an empty file, so callers that
    // must tell the two apart need a separate check.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Directory iteration has no defined order, so the names are sorted to compare equal to a fixed
// list. Comparing the complete list also reveals any leftover helper file in the folder.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Returns the path of a new, uniquely named folder below base, or an empty string if it could not
// be made. Callers must check for the empty string, because paths built on it would start at the
// root.
std::string MakeFolder(const std::string& base)
{
    std::string pattern = base + "/calls-test-XXXXXX";
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

class FileSystemCallsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = MakeFolder(fs::temp_directory_path().string());
        ASSERT_FALSE(m_folder.empty());
    }
    void TearDown() override { fs::remove_all(m_folder); }
    CString At(const std::string& name) const { return FromUTF8(m_folder + "/" + name); }
    std::string Native(const std::string& name) const { return m_folder + "/" + name; }

    std::string m_folder;
};
} // namespace

TEST_F(FileSystemCallsTest, CopyKeepsContentPermissionsAndModificationTime)
{
    WriteBytes(Native("quelle.txt"), "Inhalt");
    // The source is read-only before the copy starts, so the copy must receive its content and
    // still end up with mode 0444.
    chmod(Native("quelle.txt").c_str(), 0444);
    // utimensat takes the access time first and the modification time second. The 500 nanoseconds
    // show that the fraction of a second is carried over as well.
    const timespec times[2] = {{1000000000, 0}, {1234567890, 500}};
    ASSERT_EQ(utimensat(AT_FDCWD, Native("quelle.txt").c_str(), times, 0), 0);

    ASSERT_EQ(CopyFileEntry(At("quelle.txt"), At("ziel.txt"), true), ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(Native("ziel.txt")), "Inhalt");
    EntryInfo info;
    ASSERT_EQ(ExamineEntry(At("ziel.txt"), info), ERROR_SUCCESS);
    EXPECT_EQ(info.kind, EntryKind::File);
    EXPECT_EQ(info.mode, 0444u);
    EXPECT_EQ(info.modified.tv_sec, 1234567890);
    EXPECT_EQ(info.modified.tv_nsec, 500);
    EXPECT_EQ(Names(m_folder), (std::vector<std::string>{"quelle.txt", "ziel.txt"}));
}

// The third argument decides what happens when the target exists: true refuses with
// ERROR_ALREADY_EXISTS and keeps "alt", false replaces the content with "neu".
TEST_F(FileSystemCallsTest, CopyWithoutReplacingLeavesAnExistingTargetAlone)
{
    WriteBytes(Native("quelle.txt"), "neu");
    WriteBytes(Native("ziel.txt"), "alt");
    EXPECT_EQ(CopyFileEntry(At("quelle.txt"), At("ziel.txt"), true), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(ReadBytes(Native("ziel.txt")), "alt");
    EXPECT_EQ(CopyFileEntry(At("quelle.txt"), At("ziel.txt"), false), ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(Native("ziel.txt")), "neu");
    EXPECT_EQ(Names(m_folder), (std::vector<std::string>{"quelle.txt", "ziel.txt"}));

    // With replacement allowed, a missing source must still leave the existing target untouched.
    // The final read of "ziel.txt" confirms this for all three refused copies.
    EXPECT_EQ(CopyFileEntry(At("fehlt.txt"), At("ziel.txt"), false), ERROR_FILE_NOT_FOUND);
    fs::create_directory(Native("ordner"));
    // A folder is refused as the source, and in the next call as the target even though replacing
    // is allowed.
    EXPECT_EQ(CopyFileEntry(At("ordner"), At("kopie"), true), ERROR_ACCESS_DENIED);
    EXPECT_EQ(CopyFileEntry(At("quelle.txt"), At("ordner"), false), ERROR_ACCESS_DENIED);
    EXPECT_EQ(ReadBytes(Native("ziel.txt")), "neu");
}

TEST_F(FileSystemCallsTest, ALinkIsCopiedAsALinkAndNeverFollowed)
{
    fs::create_directory(Native("aussen"));
    WriteBytes(Native("aussen/datei.txt"), "x");
    fs::create_directory_symlink(Native("aussen"), Native("verweis"));
    EntryInfo info;
    // ExamineEntry describes the link itself, while ExamineTarget follows it and describes the
    // folder behind it.
    ASSERT_EQ(ExamineEntry(At("verweis"), info), ERROR_SUCCESS);
    EXPECT_EQ(info.kind, EntryKind::Link);
    ASSERT_EQ(ExamineTarget(At("verweis"), info), ERROR_SUCCESS);
    EXPECT_EQ(info.kind, EntryKind::Folder);

    ASSERT_EQ(CopyFileEntry(At("verweis"), At("kopie"), true), ERROR_SUCCESS);
    EXPECT_TRUE(fs::is_symlink(Native("kopie")));
    // The copy stores the same target path as the original link, so it points to "aussen" and not
    // to "verweis".
    EXPECT_EQ(fs::read_symlink(Native("kopie")), fs::path(Native("aussen")));
    // Deleting the copied link must remove just the link; the file reached through it has to
    // remain.
    EXPECT_EQ(DeleteFileEntry(At("kopie")), ERROR_SUCCESS);
    EXPECT_TRUE(fs::exists(Native("aussen/datei.txt")));
}

TEST_F(FileSystemCallsTest, MoveRefusesAnExistingTarget)
{
    WriteBytes(Native("a.txt"), "a");
    WriteBytes(Native("b.txt"), "b");
    EXPECT_EQ(MoveEntry(At("a.txt"), At("b.txt")), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(ReadBytes(Native("a.txt")), "a");
    EXPECT_EQ(ReadBytes(Native("b.txt")), "b");
    EXPECT_EQ(MoveEntry(At("a.txt"), At("c.txt")), ERROR_SUCCESS);
    EXPECT_EQ(Names(m_folder), (std::vector<std::string>{"b.txt", "c.txt"}));
    EXPECT_EQ(MoveEntry(At("fehlt.txt"), At("d.txt")), ERROR_FILE_NOT_FOUND);

    fs::create_directories(Native("o/u"));
    // A folder cannot move into its own subtree. Any error code is accepted here; what matters is
    // that the tree is still in place afterwards.
    EXPECT_NE(MoveEntry(At("o"), At("o/u/o")), ERROR_SUCCESS);
    EXPECT_TRUE(fs::is_directory(Native("o/u")));
}

TEST_F(FileSystemCallsTest, MoveAcrossFileSystemsCopiesAFileAndRefusesAFolder)
{
    struct stat here, there;
    // Different st_dev values mean different file systems, which a plain rename cannot cross.
    // Without two of them the test would not reach the copying path, so it is skipped.
    if (stat(m_folder.c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const std::string other = MakeFolder("/dev/shm");
    ASSERT_FALSE(other.empty());
    WriteBytes(Native("datei.txt"), "quer");
    fs::create_directory(Native("ordner"));

    EXPECT_EQ(MoveEntry(At("datei.txt"), FromUTF8(other + "/datei.txt")), ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(other + "/datei.txt"), "quer");
    EXPECT_FALSE(fs::exists(Native("datei.txt")));
    // A folder is not copied across file systems. The system's EXDEV comes back unchanged as the
    // error code, and the source folder stays where it was.
    EXPECT_EQ(MoveEntry(At("ordner"), FromUTF8(other + "/ordner")), static_cast<DWORD>(EXDEV));
    EXPECT_TRUE(fs::is_directory(Native("ordner")));
    // TearDown removes just m_folder, so the folder on the second file system has to be removed
    // here.
    fs::remove_all(other);
}

TEST_F(FileSystemCallsTest, OwnerWriteBitIsSetWithoutTouchingTheOthers)
{
    WriteBytes(Native("nur-lesen.txt"), "");
    chmod(Native("nur-lesen.txt").c_str(), 0444);
    // Adds the owner's write bit 0200 to 0444, giving 0644; group and others stay read-only.
    ASSERT_EQ(MakeOwnerWritable(At("nur-lesen.txt")), ERROR_SUCCESS);
    EntryInfo info;
    ASSERT_EQ(ExamineEntry(At("nur-lesen.txt"), info), ERROR_SUCCESS);
    EXPECT_EQ(info.mode, 0644u);
}

TEST(PrivateTempFolder, IsMadeOnceBelowTmpdirForTheOwnerOnly)
{
    const CString folder = GetPrivateTempFolder();
    ASSERT_FALSE(folder.IsEmpty());
    // A second call must return the same folder instead of making another one.
    EXPECT_EQ(folder, GetPrivateTempFolder());
    EXPECT_EQ(folder.Right(1), CString(L"/"));
    const char* base = std::getenv("TMPDIR");
    // TMPDIR counts only when it is an absolute path; unset, empty or relative values fall back to
    // "/tmp". With "/var/tmp" the folder name has to begin with "/var/tmp/orva-".
    std::string expected = base != nullptr && base[0] == '/' ? base : "/tmp";
    if (expected.back() != '/')
        expected += '/';
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test.
    EXPECT_EQ(ToUTF8(folder).rfind(expected + "orva-", 0), 0u) << ToUTF8(folder);
    struct stat status;
    ASSERT_EQ(stat(ToUTF8(folder).c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// A child that ends normally must not take its parent's folder with it.
TEST(PrivateTempFolder, SurvivesTheExitOfAForkedChild)
{
    // The folder path ends in a slash, so file names are appended to it directly.
    const std::string folder = ToUTF8(GetPrivateTempFolder());
    WriteBytes(folder + "bleibt.txt", "x");
    // The child inherits the parent's state, including any cleanup registered for process exit. It
    // leaves through std::exit, which runs such cleanup, where _exit would skip it and prove
    // nothing.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        std::exit(0);
    int status = 0;
    // Waiting for the child makes sure that its exit work is finished before the file is looked
    // for.
    waitpid(child, &status, 0);
    EXPECT_TRUE(fs::exists(folder + "bleibt.txt"));
    fs::remove(folder + "bleibt.txt");
}

// Started again as the child of RemovedWithEverythingInItAtExit, the test program makes
// its folder, fills it, reports it and ends normally before any test runs.
const bool g_childRun = []
{
    // In a normal run the variable is unset and the initialiser just returns false, so the tests
    // run as usual.
    const char* report = std::getenv("ORVA_TEMP_FOLDER_REPORT");
    if (report == nullptr)
        return false;
    const std::string folder = ToUTF8(GetPrivateTempFolder());
    fs::create_directory(folder + "unter");
    WriteBytes(folder + "unter/datei.txt", "x");
    // The link leads to the parent's report folder. Cleanup that followed it would delete
    // "draussen.txt", which the parent checks for afterwards.
    fs::create_directory_symlink(report, folder + "verweis");
    WriteBytes(std::string(report) + "/ordner.txt", folder);
    std::exit(0);
}();

TEST(PrivateTempFolder, RemovedWithEverythingInItAtExit)
{
    std::string outside = MakeFolder(fs::temp_directory_path().string());
    ASSERT_FALSE(outside.empty());
    WriteBytes(outside + "/draussen.txt", "bleibt");
    // The path names this program by its own process number. "/proc/self/exe" would not do,
    // because std::system starts a shell, and there "self" would be the shell.
    const std::string command = "ORVA_TEMP_FOLDER_REPORT='" + outside + "' /proc/" + std::to_string(getpid()) +
                                "/exe";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string childFolder = ReadBytes(outside + "/ordner.txt");
    // Without this check an empty name would pass the next one, since an empty path does not exist
    // either. A filled report proves that the child really made its folder.
    ASSERT_FALSE(childFolder.empty());
    EXPECT_FALSE(fs::exists(childFolder));
    EXPECT_EQ(ReadBytes(outside + "/draussen.txt"), "bleibt");
    fs::remove_all(outside);
}

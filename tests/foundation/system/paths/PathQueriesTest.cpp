/*
 * Checks the questions asked of the file system about a path: its kind, whether it exists, whether
 * it can be read and when it was changed. Each test builds real files, folders and links in the
 * test folder first. FileExists and PathExists are set side by side because they disagree on
 * wildcards, on a slash at the end and on links to nothing.
 */
#include "foundation/system/paths/PathQueries.h"

#include "platform/File.h"

#include "../files/TestFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

using PathQueries = TestFolder;

TEST_F(PathQueries, PathKindsOfNothingFileFolderAndTheUnreadable)
{
    Write("datei.txt", "x");
    MakeFolder("ordner");
    std::filesystem::create_directory_symlink(Native("ordner"), Native("verweis"));
    // The link points to itself, so following it can never end.
    std::filesystem::create_symlink(Native("schleife"), Native("schleife"));
    EXPECT_EQ(GetPathKind(At("fehlt")), 0);
    EXPECT_EQ(GetPathKind(At("fehlt/auch")), 0);
    // A path that runs through a plain file counts as nothing there (0), not as an error.
    EXPECT_EQ(GetPathKind(At("datei.txt/unter")), 0);
    EXPECT_EQ(GetPathKind(At("datei.txt")), 1);
    EXPECT_EQ(GetPathKind(At("ordner")), 2);
    EXPECT_EQ(GetPathKind(At("verweis")), 2);
    // The answer is -1 when the system can't tell what the path is: here because of the endless
    // link, below because a name of 5000 characters is too long.
    EXPECT_EQ(GetPathKind(At("schleife")), -1);
    EXPECT_EQ(GetPathKind(At(std::string(5000, 'n'))), -1);
}

TEST_F(PathQueries, FileExistsFindsFilesFoldersAndWildcards)
{
    Write("datei.txt", "x");
    MakeFolder("ordner");
    EXPECT_TRUE(FileExists(At("datei.txt")));
    EXPECT_TRUE(FileExists(At("ordner")));
    EXPECT_TRUE(FileExists(At("*.txt")));
    EXPECT_TRUE(FileExists(At("da?ei.*")));
    EXPECT_FALSE(FileExists(At("*.pdf")));
    // With a slash at the end FileExists finds nothing, although the folder is there; PathExists
    // below accepts the same path.
    EXPECT_FALSE(FileExists(At("ordner/")));
    EXPECT_FALSE(FileExists(At("fehlt")));
    EXPECT_FALSE(FileExists(L""));
    std::filesystem::create_symlink(Native("fehlt"), Native("insleere"));
    // The link exists but its target does not. FileExists finds the link's own entry, PathExists
    // follows it and fails.
    EXPECT_TRUE(FileExists(At("insleere")));
    EXPECT_FALSE(PathExists(At("insleere")));
    EXPECT_TRUE(PathExists(At("ordner/")));
    EXPECT_FALSE(PathExists(At("*.txt")));
}

TEST_F(PathQueries, PatternCharactersInAFoldersNameAreTakenAsThemselves)
{
    // Only "Akte1" holds the file; the folders named with pattern characters do not.
    MakeFolder("Akte1");
    Write("Akte1/a.ki", "x");
    for (const char* folder : {"Akte?", "Akte*", "Akte[1]", "Akte[0-9]"})
    {
        MakeFolder(folder);
        // Each of these names, read as a pattern, would match "Akte1" and find the file in it. The
        // answer must be FALSE until the folder has a file of its own.
        EXPECT_FALSE(FileExists(At(std::string(folder) + "/a.ki"))) << folder;
        Write(std::string(folder) + "/a.ki", "x");
        EXPECT_TRUE(FileExists(At(std::string(folder) + "/a.ki"))) << folder;
    }
}

TEST_F(PathQueries, ReadingNeedsAFileThatNobodyHoldsExclusively)
{
    Write("datei.txt", "x");
    MakeFolder("ordner");
    EXPECT_TRUE(CanOpenFileForReading(At("datei.txt")));
    EXPECT_FALSE(CanOpenFileForReading(At("ordner")));
    EXPECT_FALSE(CanOpenFileForReading(At("fehlt")));
    CFile held;
    // While this handle holds the file exclusively, a second open for reading must fail; Close
    // below lifts that.
    ASSERT_TRUE(held.Open(At("datei.txt"), CFile::modeWrite | CFile::shareExclusive));
    EXPECT_FALSE(CanOpenFileForReading(At("datei.txt")));
    held.Close();
    EXPECT_TRUE(CanOpenFileForReading(At("datei.txt")));
}

TEST_F(PathQueries, ModificationTimeInLocalTimeOrNull)
{
    EXPECT_EQ(GetFileModificationTime(At("fehlt")).GetStatus(), COleDateTime::null);
    Write("datei.txt", "x");
    const std::time_t when = 1700000000; // 2023-11-14 22:13:20 UTC
    // The two entries are access and modification time; both are set to the same second.
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Native("datei.txt").c_str(), times, 0), 0);
    const COleDateTime modified = GetFileModificationTime(At("datei.txt"));
    ASSERT_EQ(modified.GetStatus(), COleDateTime::valid);
    std::tm local{};
    // Day and hour depend on the time zone of the machine, so the expected values are worked out
    // in local time instead of being written down.
    localtime_r(&when, &local);
    EXPECT_EQ(modified.GetYear(), local.tm_year + 1900);
    EXPECT_EQ(modified.GetDay(), local.tm_mday);
    EXPECT_EQ(modified.GetHour(), local.tm_hour);
    EXPECT_EQ(modified.GetMinute(), 13);
    EXPECT_EQ(modified.GetSecond(), 20);
}

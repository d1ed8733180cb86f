/*
 * Moves small files below the fixture's root and checks both ends: the target holds the bytes and
 * the source is gone. One test needs a target on a second file system, where a plain rename cannot
 * work, and skips itself if there is none.
 */
#include "foundation/system/files/MoveOrCopyFile.h"

#include "TestFolder.h"

#include <sys/stat.h>

using MoveOrCopyFileTest = TestFolder;

TEST_F(MoveOrCopyFileTest, AMissingSourceCreatesNothing)
{
    EXPECT_FALSE(MoveOrCopyFile(At("fehlt.txt"), At("ziel.txt")));
    EXPECT_FALSE(Exists("ziel.txt"));
}

TEST_F(MoveOrCopyFileTest, MovesTheFile)
{
    Write("quelle.txt", "q");
    EXPECT_TRUE(MoveOrCopyFile(At("quelle.txt"), At("ziel.txt")));
    EXPECT_FALSE(Exists("quelle.txt"));
    EXPECT_EQ(Read("ziel.txt"), "q");
}

TEST_F(MoveOrCopyFileTest, AcrossFileSystemsTheSourceIsGoneAfterwards)
{
    struct stat here, there;
    if (stat(m_root.c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    std::string other = "/dev/shm/move-test-XXXXXX";
    ASSERT_NE(mkdtemp(other.data()), nullptr);
    Write("quelle.txt", "q");
    EXPECT_TRUE(MoveOrCopyFile(At("quelle.txt"), FromUTF8(other + "/ziel.txt")));
    EXPECT_FALSE(Exists("quelle.txt"));
    std::ifstream moved(other + "/ziel.txt");
    std::string content;
    moved >> content;
    EXPECT_EQ(content, "q");
    // This folder lies outside m_root, so TearDown does not reach it.
    std::filesystem::remove_all(other);
}

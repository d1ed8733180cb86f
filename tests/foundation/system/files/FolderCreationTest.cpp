/*
 * Checks which part of a path becomes folders and what the creation calls answer. Paths are built
 * with At below the fixture's fresh root, and the result is looked up on disk through Native.
 */
#include "foundation/system/files/FolderCreation.h"

#include "TestFolder.h"

using FolderCreation = TestFolder;

TEST_F(FolderCreation, OnlyAPointInTheLastElementMakesItAFileName)
{
    EXPECT_TRUE(WriteDir(At("a.b/c"), FALSE));
    EXPECT_TRUE(std::filesystem::is_directory(Native("a.b/c")));
    EXPECT_TRUE(WriteDir(At(".config/orva"), FALSE));
    EXPECT_TRUE(std::filesystem::is_directory(Native(".config/orva")));
    // FALSE lets the point mark bericht.pdf as a file name, so x is made and the rest is left out.
    EXPECT_TRUE(WriteDir(At("x/bericht.pdf"), FALSE));
    EXPECT_TRUE(std::filesystem::is_directory(Native("x")));
    EXPECT_FALSE(Exists("x/bericht.pdf"));
    // TRUE makes z.d a folder despite its point; the backslash separates like a slash.
    EXPECT_TRUE(WriteDir(At("y\\z.d"), TRUE));
    EXPECT_TRUE(std::filesystem::is_directory(Native("y/z.d")));
}

TEST_F(FolderCreation, AnswersWhetherTheFolderExistsAfterwards)
{
    Write("datei", "x");
    EXPECT_FALSE(WriteDir(At("datei/unter"), TRUE));
    EXPECT_FALSE(WriteDir(At("datei"), TRUE));
    EXPECT_FALSE(WriteDir(L"", TRUE));
    EXPECT_FALSE(CreateFolderTree(At("datei/unter")));
    EXPECT_FALSE(CreateFolderTree(L""));
    // At("") is the root itself, which SetUp has already made.
    EXPECT_TRUE(WriteDir(At(""), TRUE));
}

TEST_F(FolderCreation, CreateFolderTreeMakesEveryMissingParent)
{
    MakeFolder("a");
    EXPECT_TRUE(CreateFolderTree(At("a/b/c/d")));
    EXPECT_TRUE(std::filesystem::is_directory(Native("a/b/c/d")));
    EXPECT_TRUE(CreateFolderTree(At("a/b/c/d")));
    EXPECT_TRUE(CreateFolderTree(At("n.e/u/")));
    EXPECT_TRUE(std::filesystem::is_directory(Native("n.e/u")));
}

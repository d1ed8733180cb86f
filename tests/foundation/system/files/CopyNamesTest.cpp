/*
 * Checks the path helpers behind copying: the name given to a further copy, the last folder of a
 * search pattern, the closing separator, and the test for copying a folder to where it already
 * lies. The first three are called with plain strings, while the last needs real folders and files
 * on disk.
 */
#include "foundation/system/files/CopyNames.h"

#include "../CStringPrinter.h"
#include "TestFolder.h"

TEST(MakeCopyName, NumbersOnlyTitlesThatAreCopyNamesAlready)
{
    // A title counts as a copy name only if it starts with "Copy of " or "Copy (number) of ". So
    // "Copy (9) of" becomes "Copy (10) of", while "Copy (x) of b" just gets a new "Copy of " in
    // front.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"/a/bericht.txt", L"/a/Copy of bericht.txt"},
        {L"/a/Copy of bericht.txt", L"/a/Copy (1) of bericht.txt"},
        {L"/a/Copy (1) of bericht.txt", L"/a/Copy (2) of bericht.txt"},
        {L"/a/Copy (9) of bericht.txt", L"/a/Copy (10) of bericht.txt"},
        {L"/a/Copy notes.txt", L"/a/Copy of Copy notes.txt"},
        {L"/a/Copy (x) of b.txt", L"/a/Copy of Copy (x) of b.txt"},
        {L"/a/Copy (3 of b.txt", L"/a/Copy of Copy (3 of b.txt"},
        {L"/a/My Copy of b.txt", L"/a/Copy of My Copy of b.txt"},
        {L"/a/ohne", L"/a/Copy of ohne"},
        {L"/a/.bashrc", L"/a/Copy of .bashrc"},
        {L"bericht.tar.gz", L"Copy of bericht.tar.gz"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(MakeCopyName(path), CString(expected)) << path;
}

TEST(CopyNames, LastFolderNameAndTrailingSeparator)
{
    EXPECT_EQ(GetLastFolderName(L"/a/b/*.*"), CString(L"b"));
    EXPECT_EQ(GetLastFolderName(L"/*.*"), CString());
    // Without a separator in front of it, "b" is not recognised as a folder name.
    EXPECT_EQ(GetLastFolderName(L"b/*.*"), CString());
    EXPECT_EQ(EnsureTrailingBackslash(L"/a"), CString(L"/a/"));
    EXPECT_EQ(EnsureTrailingBackslash(L"/a/"), CString(L"/a/"));
    EXPECT_EQ(EnsureTrailingBackslash(L""), CString());
}

using CopyIntoOwnParent = TestFolder;

TEST_F(CopyIntoOwnParent, HoldsForAFolderAndItsParentOnly)
{
    MakeFolder("Eltern/kind");
    Write("Eltern/datei.txt", "");
    EXPECT_TRUE(IsCopyIntoOwnParent(At("Eltern/kind"), At("Eltern")));
    EXPECT_TRUE(IsCopyIntoOwnParent(At("Eltern/kind"), At("Eltern/")));
    // The parent is matched without regard to case.
    EXPECT_TRUE(IsCopyIntoOwnParent(At("Eltern/kind"), At("ELTERN")));
    EXPECT_FALSE(IsCopyIntoOwnParent(At("Eltern/datei.txt"), At("Eltern")));
    EXPECT_FALSE(IsCopyIntoOwnParent(At("Eltern/kind"), At("")));
}

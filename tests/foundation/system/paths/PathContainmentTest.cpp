/*
 * Checks that IsInsideDirectory accepts a relative name only if it ends up strictly below the
 * folder. Names are tried first as text with parent steps, then through real symbolic links made
 * in the test folder.
 */
#include "foundation/system/paths/PathContainment.h"

#include "../files/TestFolder.h"

using PathContainment = TestFolder;

TEST_F(PathContainment, RelativeNamesThatStayBelowTheFolder)
{
    MakeFolder("ablage/unter");
    const CString folder = At("ablage");
    // The target need not exist: "neu/tiefer" is never made. Parent steps count by where they end,
    // so "unter/../datei.txt" stays inside and "unter/../../datei.txt" leaves. Backslashes
    // separate too. Names that lead to the folder itself, such as "unter/..", are refused.
    const std::pair<const wchar_t*, BOOL> cases[] = {
        {L"datei.txt", TRUE},
        {L"unter/datei.txt", TRUE},
        {L"neu/tiefer/datei.txt", TRUE},
        {L"unter/../datei.txt", TRUE},
        {L"unter\\datei.txt", TRUE},
        {L"../datei.txt", FALSE},
        {L"unter/../../datei.txt", FALSE},
        {L"..\\datei.txt", FALSE},
        {L"/etc/passwd", FALSE},
        {L".", FALSE},
        {L"unter/..", FALSE},
        {L"", FALSE},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(IsInsideDirectory(folder, name), expected) << ToUTF8(name);
    EXPECT_TRUE(IsInsideDirectory(folder + L"/", L"datei.txt"));
}

TEST_F(PathContainment, ALinkBelowTheFolderMayLeadAnywhere)
{
    MakeFolder("ablage");
    MakeFolder("aussen");
    std::filesystem::create_directory_symlink(Native("aussen"), Native("ablage/verweis"));
    // "aussen/datei.txt" is never created, so this link leads to nothing; it must be refused all
    // the same.
    std::filesystem::create_symlink(Native("aussen/datei.txt"), Native("ablage/dateiverweis"));
    EXPECT_FALSE(IsInsideDirectory(At("ablage"), L"verweis/datei.txt"));
    EXPECT_FALSE(IsInsideDirectory(At("ablage"), L"verweis"));
    EXPECT_FALSE(IsInsideDirectory(At("ablage"), L"dateiverweis"));
    // The folder itself may be reached through a link.
    std::filesystem::create_directory_symlink(Native("ablage"), Native("zugang"));
    EXPECT_TRUE(IsInsideDirectory(At("zugang"), L"datei.txt"));
}

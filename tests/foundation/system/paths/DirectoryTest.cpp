/*
 * Checks CDirectory in two ways. The pure string operations run over shared case tables and
 * literal paths, while HasEntries and Create work on a scratch folder on disk. Browse is driven
 * through a fake picker that is installed for one test and removed at its end. The documents
 * folder is looked up with the environment pointed at a scratch home, so the user's own settings
 * do not count.
 */
#include "foundation/system/paths/Directory.h"
#include "foundation/system/paths/DirectoryCases.h"
#include "foundation/system/desktop/FolderPicker.h"

#include "../CStringPrinter.h"
#include "../files/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(Directory, CasesOfParentNameCombineAndNormalize)
{
    for (const DirectoryCase& c : DirectoryCases())
    {
        const CDirectory directory(c.path);
        CString received;
        switch (c.operation)
        {
        case DirectoryCase::Parent:
            received = directory.GetParent();
            break;
        case DirectoryCase::Name:
            received = directory.GetName();
            break;
        case DirectoryCase::Combine:
            received = directory.Combine(c.argument);
            break;
        case DirectoryCase::Normalize:
            received = directory.Normalize();
            break;
        }
        EXPECT_EQ(received, CString(c.expected)) << ToUTF8(c.path);
    }
}

TEST(Directory, RelativePathCases)
{
    for (const RelativePathCase& c : RelativePathCases())
        EXPECT_EQ(CDirectory(c.from).GetRelativePath(CDirectory(c.to)), CString(c.expected))
            << ToUTF8(c.from) << " -> " << ToUTF8(c.to);
}

TEST(Directory, PartsBeginWithTheRoot)
{
    CStringArray parts;
    // With 1 as the second argument the parts come back upper-cased, umlauts included; with 0, as
    // below, "Test" keeps its case. The root is a part of its own, and the slash at the end adds
    // no empty part.
    CDirectory(L"/Test/Änderung/").GetParts(parts, 1);
    ASSERT_EQ(parts.GetSize(), 3);
    EXPECT_EQ(parts.GetAt(0), CString(L"/"));
    EXPECT_EQ(parts.GetAt(1), CString(L"TEST"));
    EXPECT_EQ(parts.GetAt(2), CString(L"ÄNDERUNG"));
    CDirectory(L"Test/A").GetParts(parts, 0);
    ASSERT_EQ(parts.GetSize(), 2);
    EXPECT_EQ(parts.GetAt(0), CString(L"Test"));
    // The array still holds the two parts of the call before, so a size of 0 shows that GetParts
    // empties it even for an empty path.
    CDirectory(CString()).GetParts(parts, 0);
    EXPECT_EQ(parts.GetSize(), 0);
}

TEST(Directory, JoinsNeverDoubleASeparator)
{
    EXPECT_EQ(CDirectory(L"/").Combine(L"Test"), CString(L"/Test"));
    EXPECT_EQ(CDirectory(L"/Test/").Normalize(), CString(L"/Test"));
    EXPECT_EQ(CDirectory(L"/").Normalize(), CString(L"/"));
    EXPECT_EQ(CDirectory(L"/Test").GetRelativePath(CDirectory(L"/")), CString(L".."));
    EXPECT_EQ(CDirectory(L"/Test/").GetPathWithoutBackslash(), CString(L"/Test"));
    EXPECT_EQ(CDirectory(L"/Test").GetPathWithoutBackslash(), CString(L"/Test"));
    CDirectory combined;
    // The parent step takes "a" away again, so "/a/" and "../d" give "/d".
    combined.SetCombined(L"/a/", L"../d");
    EXPECT_EQ(combined, CString(L"/d"));
}

TEST(Directory, HasEntriesSeesFilesAndFoldersButNotTheDots)
{
    CScratchFolder folder;
    const CDirectory directory(FromUTF8(folder.Path() + "/"));
    EXPECT_FALSE(directory.HasEntries());
    std::filesystem::create_directory(folder / "Unterordner");
    EXPECT_TRUE(directory.HasEntries());
    EXPECT_TRUE(CDirectory(FromUTF8(folder.Path())).HasEntries());
    // A folder that does not exist answers like an empty one, without an error.
    EXPECT_FALSE(CDirectory(FromUTF8(folder / "fehlt")).HasEntries());
}

TEST(Directory, BrowseTakesTheConfirmedFolderOnly)
{
    CDirectory directory(L"/alt");
    EXPECT_FALSE(directory.Browse()); // no picker installed: cancelled
    EXPECT_EQ(directory, CString(L"/alt"));

    // The picker fills in a folder even when it answers FALSE. The last case thus shows that
    // Browse goes by the answer and leaves the directory alone after a cancel.
    struct CPicker : IFolderPicker
    {
        BOOL answer = TRUE;
        CString title;
        BOOL PickFolder(const CString& t, const CString&, CString& chosen) override
        {
            title = t;
            chosen = L"/home/u/Belege";
            return answer;
        }
    } picker;
    SetFolderPicker(&picker);
    EXPECT_TRUE(directory.Browse());
    EXPECT_EQ(directory, CString(L"/home/u/Belege"));
    EXPECT_EQ(picker.title, CString(L"Wählen Sie einen Ordner aus"));
    picker.answer = FALSE;
    directory = L"/alt";
    EXPECT_FALSE(directory.Browse());
    EXPECT_EQ(directory, CString(L"/alt"));
    // The picker is a local object, so its pointer must be taken back before the test returns; a
    // later Browse would otherwise call a destroyed object.
    SetFolderPicker(nullptr);
}

TEST(Directory, CreateAnswersWhetherTheFolderExistsAfterwards)
{
    CScratchFolder folder;
    EXPECT_TRUE(CDirectory(FromUTF8(folder / "A/B/C")).Create());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "A/B/C"));
    // Creating a folder that is already there counts as success, also with a slash at the end.
    EXPECT_TRUE(CDirectory(FromUTF8(folder / "A/B/C/")).Create());
    // "Datei" is a plain file, so no folder can be made below it and Create must answer FALSE.
    CScratchFolder::Write(folder / "Datei", "x");
    EXPECT_FALSE(CDirectory(FromUTF8(folder / "Datei/D")).Create());
}

TEST(Directory, MyDocumentsIsTheDesktopsDocumentsFolder)
{
    CScratchFolder home;
    // Both variables are needed: the config folder named here does not exist, so no user setting
    // is found and the answer falls back to "Documents" below HOME.
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    EXPECT_EQ(GetMyDocumentsDirectory(), FromUTF8(home / "Documents"));
}

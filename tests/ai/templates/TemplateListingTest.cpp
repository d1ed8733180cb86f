/*
 * Checks which files of the template folder are offered as templates and how a name is turned back
 * into a path. Listing and finding both treat the extension without regard to case, and both give
 * nothing for an empty folder setting.
 */
#include "PromptTemplateFixture.h"

#include "ai/KiPromptTemplates.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// Comparing whole vectors checks the order as well as the names.
std::vector<CString> Names(std::initializer_list<const wchar_t*> names)
{
    std::vector<CString> result;
    for (const wchar_t* name : names)
        result.emplace_back(name);
    return result;
}
} // namespace

TEST(TemplateListingTest, ListsTxtFilesInAnyCaseSortedWithoutRegardToCase)
{
    PromptTemplateFolder folder;
    folder.Write("Brief.Entwurf.txt", "a");
    folder.Write("rechnung.TXT", "b");
    folder.Write("Anfrage.txt", "c");
    folder.Write("notiz.md", "d");
    // A folder with a fitting name must not be listed.
    std::filesystem::create_directories(folder.Dir() + "/x.txt");
    // Only the last extension is dropped, so "Brief.Entwurf.txt" keeps its inner dot.
    EXPECT_EQ(ListKiPromptTemplates(folder.Setting()), Names({L"Anfrage", L"Brief.Entwurf", L"rechnung"}));
    EXPECT_EQ(ListKiPromptTemplates(folder.Setting(true)), ListKiPromptTemplates(folder.Setting()));
}

TEST(TemplateListingTest, EmptySettingListsNothingEvenWithTemplatesInTheWorkingDirectory)
{
    PromptTemplateFolder folder;
    folder.Write("Brief.txt", "a");
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.Dir().c_str()), 0);
    const std::vector<CString> names = ListKiPromptTemplates(L"");
    // The working directory belongs to the whole process, so it is put back before the result is
    // checked.
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_TRUE(names.empty());
}

TEST(TemplateListingTest, FindsTheFileWhateverTheCaseOfItsExtension)
{
    PromptTemplateFolder folder;
    folder.Write("Brief.TXT", "a");
    folder.Write("Mahnung.txt", "b");
    // The path carries the extension as it is on disk, and one slash whether or not the setting
    // ends in one.
    EXPECT_EQ(FindKiPromptTemplateFile(folder.Setting(), L"Brief"), folder.Setting(true) + L"Brief.TXT");
    EXPECT_EQ(FindKiPromptTemplateFile(folder.Setting(true), L"Mahnung"), folder.Setting(true) + L"Mahnung.txt");
    // Only the extension is matched in any case; the name has to be exact.
    EXPECT_TRUE(FindKiPromptTemplateFile(folder.Setting(), L"brief").IsEmpty());
    EXPECT_TRUE(FindKiPromptTemplateFile(folder.Setting(), L"Fehlt").IsEmpty());
    EXPECT_TRUE(FindKiPromptTemplateFile(L"", L"Brief").IsEmpty());
}

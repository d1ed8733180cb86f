/*
 * Checks that CFileFind reports symbolic links as entries of their own, both when listing a folder
 * and when searching for a name. The fixture puts real content below "aussen" and fills "liste"
 * with links to a folder, to a file and to a path that does not exist. Both tests search below
 * "liste", where a finder must succeed in FindFile and then step with FindNextFile before its
 * getters describe an entry.
 */
#include "platform/FileFind.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace
{
class FileFindLinks : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string,
        // which afterwards holds the name of the created folder.
        std::string pattern = (fs::temp_directory_path() / "filefind-links-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        fs::create_directories(m_folder + "/aussen/tief");
        std::ofstream(m_folder + "/aussen/datei.txt") << "1234";
        fs::create_directory(m_folder + "/liste");
        fs::create_directory_symlink(m_folder + "/aussen", m_folder + "/liste/ordnerverweis");
        fs::create_symlink(m_folder + "/aussen/datei.txt", m_folder + "/liste/dateiverweis");
        fs::create_symlink(m_folder + "/fehlt", m_folder + "/liste/insleere");
    }
    void TearDown() override { fs::remove_all(m_folder); }
    CString PathOf(const std::string& below) const { return FromUTF8(m_folder + "/" + below); }

    std::string m_folder;
};
} // namespace

// Folder operations walk a tree by these entries; a link reported as a folder would
// lead them out of the tree.
TEST_F(FileFindLinks, LinksAreEntriesOfTheirOwnAndNoDirectories)
{
    CFileFind finder;
    std::map<std::wstring, std::pair<bool, ULONGLONG>> found;
    BOOL more = finder.FindFile(PathOf("liste/*.*"));
    ASSERT_TRUE(more);
    while (more)
    {
        // The result tells whether a further entry follows, not whether this step succeeded. The
        // last entry therefore arrives together with FALSE and still has to be recorded.
        more = finder.FindNextFile();
        if (!finder.IsDots())
            found[finder.GetFileName().str()] = {finder.IsDirectory() != FALSE, finder.GetLength()};
    }
    // The file behind "dateiverweis" has four bytes, so a length of 0 shows that the target is not
    // measured.
    const std::map<std::wstring, std::pair<bool, ULONGLONG>> expected = {
        {L"dateiverweis", {false, 0}},
        {L"insleere", {false, 0}},
        {L"ordnerverweis", {false, 0}},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(FileFindLinks, ANameFindsTheLinkItselfEvenWhenItLeadsNowhere)
{
    // The last name takes the wildcard route: "insl?ere" matches "insleere", a link whose target
    // is missing.
    for (const char* name : {"liste/insleere", "liste/ordnerverweis", "liste/insl?ere"})
    {
        CFileFind finder;
        ASSERT_TRUE(finder.FindFile(PathOf(name))) << name;
        finder.FindNextFile();
        EXPECT_FALSE(finder.IsDirectory()) << name;
        EXPECT_FALSE(finder.IsReadOnly()) << name;
    }
    CFileFind finder;
    EXPECT_FALSE(finder.FindFile(PathOf("liste/fehlt")));
}

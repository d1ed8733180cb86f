// The folder tree over temporary folders: the root item, folders before files, the
// placeholders, reading a folder afresh on each expansion, paths and the hooks.
#include "ControlTestSupport.h"

#include "platform/CString.h"
#include "ui/controls/DirTreeCtrl.h"
#include "ui/controls/TreeItemValues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

namespace
{
// A folder of its own below the temporary folder, removed with its contents.
class ScopedTempFolder
{
public:
    ScopedTempFolder()
    {
        // mkdtemp writes the unique name over the six X characters, so it needs a writable buffer.
        // If it fails, the path stays empty, which SetUp checks and the destructor takes as
        // nothing to remove.
        std::string pattern = (std::filesystem::temp_directory_path() / "orva-dirtree-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~ScopedTempFolder()
    {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // Missing parents are created as well, so "akten/2024" needs one call.
    void MakeFolder(const std::string& relative) const { std::filesystem::create_directories(m_path + "/" + relative); }
    // The folder must exist already. The temporary stream closes at the end of the statement, so
    // the file is complete before the tree reads the folder.
    void MakeFile(const std::string& relative) const { std::ofstream(m_path + "/" + relative) << "x"; }

private:
    std::string m_path;
};

// Records what reaches the hooks; files ending in ".tmp" are not listed.
class CRecordingDirTree : public CDirTreeCtrl
{
public:
    // The comparison covers the last four characters, so "c.tmp" is left out and "b.txt" is kept.
    bool IsValidFile(const CString& path) override { return path.Right(4) != L".tmp"; }
    void OnFolderSelected(const CString& path) override { selectedFolders.push_back(ToUTF8(path)); }
    void OnFileSelected(const CString& path) override { selectedFiles.push_back(ToUTF8(path)); }
    void OnFileDoubleClicked(const CString& path) override { doubleClicked.push_back(ToUTF8(path)); }
    void OnEnterKey(wxKeyEvent&) override { ++enterKeys; }

    Texts selectedFolders;
    Texts selectedFiles;
    Texts doubleClicked;
    int enterKeys = 0;
};

// Each test gets an empty folder of its own and a fresh tree over it. Tests create their entries
// first and then call DisplayTree, unless they check what a later expansion picks up.
class DirTreeCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_folder.Path().empty());
        m_tree = new CRecordingDirTree; // owned by the main window once created
        ASSERT_TRUE(m_tree->Create(MainWindow(), wxID_ANY, wxPoint(0, 0), wxSize(300, 400)));
    }
    // Runs before the fixture's members are destroyed, so the tree is gone before its folder is
    // removed.
    void TearDown() override { m_tree->Destroy(); }

    CString Root() const { return CString(m_folder.Path().c_str()); }
    // An invalid id asks for the first item of the top level.
    wxTreeItemId TopItem() const { return FirstChildOf(*m_tree, wxTreeItemId()); }
    // The children's texts, a placeholder as "-".
    Texts ChildTexts(const wxTreeItemId& item) const
    {
        // Reads the items as they stand and expands nothing, so a collapsed folder shows its
        // placeholder and not its entries.
        Texts texts;
        for (wxTreeItemId child = FirstChildOf(*m_tree, item); child.IsOk(); child = m_tree->GetNextSibling(child))
        {
            const std::string text = m_tree->GetItemText(child).utf8_string();
            texts.push_back(text.empty() ? "-" : text);
        }
        return texts;
    }
    wxTreeItemId Child(const wxTreeItemId& item, const char* text) const
    {
        for (wxTreeItemId child = FirstChildOf(*m_tree, item); child.IsOk(); child = m_tree->GetNextSibling(child))
        {
            if (m_tree->GetItemText(child).utf8_string() == text)
                return child;
        }
        // The invalid id is also what ChildTexts takes for the top level. A misspelt name
        // therefore yields the root's text, not an empty list, and a test expecting no children
        // still fails.
        return wxTreeItemId();
    }

    ScopedTempFolder m_folder;
    CRecordingDirTree* m_tree = nullptr;
};
} // namespace

TEST_F(DirTreeCtrlTest, ARootWithoutSlashGetsOneAndItsItemShowsItWithout)
{
    ASSERT_TRUE(m_tree->DisplayTree(Root()));
    EXPECT_EQ(m_tree->m_strRoot, Root() + L"/");
    EXPECT_EQ(m_tree->GetItemText(TopItem()).utf8_string(), m_folder.Path());
    // The root folder is the single item of the top level.
    EXPECT_FALSE(m_tree->GetNextSibling(TopItem()).IsOk());
    EXPECT_EQ(m_tree->m_bFiles, 1);
    EXPECT_EQ(m_tree->GetImageList(), &m_tree->m_imgList);
    EXPECT_EQ(m_tree->m_imgList.GetImageCount(), 3);
}

TEST_F(DirTreeCtrlTest, FoldersComeBeforeFilesEachSortedWithoutRegardToCase)
{
    for (const char* folder : {"zeta", "Alpha", "beta"})
        m_folder.MakeFolder(folder);
    for (const char* file : {"b.txt", "A.txt", "c.tmp"})
        m_folder.MakeFile(file);
    ASSERT_TRUE(m_tree->DisplayTree(Root()));
    // The names are created out of order, and "c.tmp" is missing because the hook rejects it. The
    // root's entries are there without a call to Expand.
    EXPECT_EQ(ChildTexts(TopItem()), (Texts{"Alpha", "beta", "zeta", "A.txt", "b.txt"}));
}

TEST_F(DirTreeCtrlTest, OnlyAFolderWithVisibleEntriesGetsAPlaceholder)
{
    m_folder.MakeFolder("hidden-only");
    m_folder.MakeFile("hidden-only/.versteckt");
    m_folder.MakeFolder("with-folder/sub");
    m_folder.MakeFolder("with-file");
    m_folder.MakeFile("with-file/brief.txt");
    m_folder.MakeFolder("empty");
    ASSERT_TRUE(m_tree->DisplayTree(Root()));
    const wxTreeItemId top = TopItem();
    // A file whose name starts with a dot does not count as an entry, so this folder looks the
    // same as the empty one. A placeholder gives an item a child and thereby makes it expandable
    // before its contents are listed.
    EXPECT_EQ(ChildTexts(Child(top, "hidden-only")), Texts{});
    EXPECT_EQ(ChildTexts(Child(top, "with-folder")), (Texts{"-"}));
    EXPECT_EQ(ChildTexts(Child(top, "with-file")), (Texts{"-"}));
    EXPECT_EQ(ChildTexts(Child(top, "empty")), Texts{});
}

TEST_F(DirTreeCtrlTest, ExpandingAgainShowsFilesCreatedMeanwhile)
{
    m_folder.MakeFile("alt.txt");
    ASSERT_TRUE(m_tree->DisplayTree(Root()));
    const wxTreeItemId top = TopItem();
    m_tree->Expand(top);
    EXPECT_EQ(ChildTexts(top), (Texts{"alt.txt"}));
    m_tree->Collapse(top);
    // Collapsing swaps the children for one placeholder, so ids of children taken earlier are no
    // longer valid. The id of the collapsed item itself stays usable.
    EXPECT_EQ(ChildTexts(top), (Texts{"-"}));
    m_folder.MakeFile("neu.txt");
    m_tree->Expand(top);
    EXPECT_EQ(ChildTexts(top), (Texts{"alt.txt", "neu.txt"}));
}

TEST_F(DirTreeCtrlTest, ExpandingAFolderListsItsEntries)
{
    m_folder.MakeFolder("akten/2024");
    m_folder.MakeFile("akten/rechnung.pdf");
    ASSERT_TRUE(m_tree->DisplayTree(Root()));
    m_tree->Expand(TopItem());
    // The child is looked up after its parent was expanded, because the expansion lists the
    // children afresh and an older id would point to a replaced item.
    m_tree->Expand(Child(TopItem(), "akten"));
    EXPECT_EQ(ChildTexts(Child(TopItem(), "akten")), (Texts{"2024", "rechnung.pdf"}));
}

TEST_F(DirTreeCtrlTest, PathsJoinTheTextsWithOneSlash)
{
    m_folder.MakeFolder("akten/2024");
    // The root is passed with its slash here; neither the root's own path nor the joined path
    // below may show it twice.
    ASSERT_TRUE(m_tree->DisplayTree(Root() + L"/"));
    EXPECT_EQ(m_tree->GetFullPath(TopItem()), Root());
    m_tree->Expand(TopItem());
    const wxTreeItemId akten = Child(TopItem(), "akten");
    m_tree->Expand(akten);
    EXPECT_EQ(m_tree->GetFullPath(Child(akten, "2024")), Root() + L"/akten/2024");
}

TEST_F(DirTreeCtrlTest, WithoutRootTheTreeShowsTheFileSystemRoot)
{
    ASSERT_TRUE(m_tree->DisplayTree(CString()));
    // An empty root stays empty and gets no slash added, unlike a named one. The slash shows up in
    // the item's text and path instead.
    EXPECT_TRUE(m_tree->m_strRoot.IsEmpty());
    const wxTreeItemId top = TopItem();
    EXPECT_EQ(m_tree->GetItemText(top), wxT("/"));
    EXPECT_EQ(m_tree->GetFullPath(top), CString(L"/"));
    EXPECT_EQ(ChildTexts(top), (Texts{"-"}));
    m_tree->Expand(top);
    const wxTreeItemId tmp = Child(top, "tmp");
    // Relies on the system having a /tmp folder; without it the test stops here.
    ASSERT_TRUE(tmp.IsOk());
    EXPECT_EQ(m_tree->GetFullPath(tmp), CString(L"/tmp"));
}

TEST_F(DirTreeCtrlTest, AMissingRootAddsNoItemAndKeepsTheReason)
{
    // The call answers true even though the folder does not exist. A caller learns of the failure
    // from the missing item and from m_strError.
    EXPECT_TRUE(m_tree->DisplayTree(Root() + L"/fehlt"));
    EXPECT_FALSE(TopItem().IsOk());
    EXPECT_EQ(m_tree->m_strError, CString(L"Error Gettting SystemFileInfo!"));
}

TEST_F(DirTreeCtrlTest, SelectionsAndDoubleClicksReachTheHooks)
{
    // A folder with a leading dot is listed and can be selected like others.
    m_folder.MakeFolder(".versteckt");
    m_folder.MakeFile("brief.txt");
    ASSERT_TRUE(m_tree->DisplayTree(Root()));
    // Selecting re-lists a collapsed parent first, which would replace the item being selected.
    m_tree->Expand(TopItem());
    m_tree->SelectItem(Child(TopItem(), ".versteckt"));
    m_tree->SelectItem(Child(TopItem(), "brief.txt"));
    EXPECT_EQ(m_tree->selectedFolders, (Texts{m_folder.Path() + "/.versteckt"}));
    EXPECT_EQ(m_tree->selectedFiles, (Texts{m_folder.Path() + "/brief.txt"}));
    wxMouseEvent twice(wxEVT_LEFT_DCLICK);
    twice.SetEventObject(m_tree);
    // The event names no item, so the selected one counts. The same event is sent again with the
    // folder selected and must add nothing, which leaves one entry for the file.
    m_tree->GetEventHandler()->ProcessEvent(twice);
    m_tree->SelectItem(Child(TopItem(), ".versteckt"));
    m_tree->GetEventHandler()->ProcessEvent(twice);
    EXPECT_EQ(m_tree->doubleClicked, (Texts{m_folder.Path() + "/brief.txt"}));
}

TEST_F(DirTreeCtrlTest, EnterGoesToItsHook)
{
    // Enter is sent as a char hook event, which the toolkit raises ahead of the ordinary key
    // events.
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(m_tree);
    m_tree->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(m_tree->enterKeys, 1);
}

// Needs no window, as the function is static. A slash at the end is ignored, except that the root
// alone stays "/".
TEST(DirTreeCtrlSubPath, IsTheLastComponent)
{
    EXPECT_EQ(CDirTreeCtrl::GetSubPath(L"/home/akten/"), CString(L"akten"));
    EXPECT_EQ(CDirTreeCtrl::GetSubPath(L"/home/akten"), CString(L"akten"));
    EXPECT_EQ(CDirTreeCtrl::GetSubPath(L"akten"), CString(L"akten"));
    EXPECT_EQ(CDirTreeCtrl::GetSubPath(L"/"), CString(L"/"));
}

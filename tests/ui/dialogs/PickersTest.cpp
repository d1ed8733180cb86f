// The file and folder pickers that fill an edit, with scripted pickers in place of the
// dialogs.
#include "ui/dialogs/DirectorySelection.h"
#include "ui/dialogs/FilePicker.h"

#include "foundation/system/desktop/FolderPicker.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace
{
// Takes the place of the folder dialog for as long as the object lives, answering from its fields
// and keeping the arguments for the test to compare. The destructor sets the picker to null
// instead of restoring an earlier one, so only one may be alive at a time.
class CScriptedFolderPicker : public IFolderPicker
{
public:
    CScriptedFolderPicker() { SetFolderPicker(this); }
    ~CScriptedFolderPicker() override { SetFolderPicker(nullptr); }

    BOOL PickFolder(const CString& title, const CString& initialFolder, CString& chosenFolder) override
    {
        // Noted before the cancel check, so a cancelled call leaves its arguments behind too. On
        // cancel chosenFolder is not written.
        m_title = title;
        m_initialFolder = initialFolder;
        if (!m_confirm)
            return FALSE;
        chosenFolder = m_answer;
        return TRUE;
    }

    bool m_confirm = true;
    CString m_answer;
    CString m_title;
    CString m_initialFolder;
};

// Works like the folder picker above, with the same limit of one living object, and serves both
// saving and opening.
class CScriptedFilePicker : public IFilePicker
{
public:
    CScriptedFilePicker() { SetFilePicker(this); }
    ~CScriptedFilePicker() override { SetFilePicker(nullptr); }

    BOOL PickSaveFile(const CString& initialName, const CString& filter, CString& chosenPath) override
    {
        m_initialName = initialName;
        m_filter = filter;
        // A refusal leaves chosenPath as the caller passed it.
        if (!m_confirm)
            return FALSE;
        chosenPath = m_answer;
        return TRUE;
    }
    BOOL PickOpenFile(const CString& filter, CString& chosenPath) override
    {
        // Opening has no initial name, so it shares the save path with an empty one. After an open
        // call m_initialName is therefore empty, whatever an earlier call left there.
        return PickSaveFile(CString(), filter, chosenPath);
    }

    bool m_confirm = true;
    CString m_answer;
    CString m_initialName;
    CString m_filter;
};

class PickersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Pfade"));
        // The edit is a child of the frame and goes with it in TearDown.
        m_pEdit = new wxTextCtrl(m_pFrame, 1000);
    }
    void TearDown() override { delete m_pFrame; }

    wxFrame* m_pFrame = nullptr;
    wxTextCtrl* m_pEdit = nullptr;
};
} // namespace

TEST_F(PickersTest, FolderPickerOpensAtTheEditsFolderAndFillsIt)
{
    CScriptedFolderPicker picker;
    picker.m_answer = L"/archiv/2024";
    m_pEdit->ChangeValue(wxT("/daten"));
    CDirectorySelection selection(m_pEdit, CString(L"Wählen Sie einen Ordner aus"));
    EXPECT_EQ(selection.GetOwner(), m_pEdit);

    // The edit's "/daten" is handed to the picker as the initial folder. After a confirmed pick
    // the edit and the selected path hold the full "/archiv/2024", while the start folder is cut
    // to its last part, "2024".
    EXPECT_EQ(selection.Browse(), 1);
    EXPECT_EQ(picker.m_initialFolder, CString(L"/daten"));
    EXPECT_EQ(picker.m_title, CString(L"Wählen Sie einen Ordner aus"));
    EXPECT_EQ(m_pEdit->GetValue(), wxT("/archiv/2024"));
    EXPECT_EQ(selection.GetSelectedPath(), CString(L"/archiv/2024"));
    EXPECT_EQ(selection.GetStartFolder(), CString(L"2024"));
}

TEST_F(PickersTest, CancelledFolderPickLeavesEverythingAsItWas)
{
    CScriptedFolderPicker picker;
    picker.m_confirm = false;
    m_pEdit->ChangeValue(wxT("/daten"));
    CDirectorySelection selection(m_pEdit, CString(L"Ordner"));
    EXPECT_EQ(selection.Browse(), 0);
    EXPECT_EQ(m_pEdit->GetValue(), wxT("/daten"));
    // Only a confirmed pick shortens the start folder: here it keeps the full "/daten" taken from
    // the edit, and no path is selected.
    EXPECT_EQ(selection.GetStartFolder(), CString(L"/daten"));
    EXPECT_TRUE(selection.GetSelectedPath().IsEmpty());
}

TEST_F(PickersTest, FolderPickerWithoutStartFolderOpensAtTheCurrentFolder)
{
    CScriptedFolderPicker picker;
    picker.m_answer = L"/tmp";
    // Neither an edit nor a start folder is given, so the process's current directory is expected
    // as the initial folder. The missing edit must not stop the pick from being stored in the
    // selection.
    CDirectorySelection selection(CString(L"Ordner"), CString(), nullptr);
    EXPECT_EQ(selection.Browse(), 1);
    EXPECT_EQ(picker.m_initialFolder, CString(std::filesystem::current_path().wstring()));
    EXPECT_EQ(selection.GetSelectedPath(), CString(L"/tmp"));
    EXPECT_EQ(selection.GetStartFolder(), CString(L"tmp"));
}

TEST_F(PickersTest, FilePickerStartsFromTheEditAndWritesTheChosenPath)
{
    CScriptedFilePicker picker;
    picker.m_answer = L"/home/anna/export.csv";
    m_pEdit->ChangeValue(wxT("/home/anna/alt.csv"));
    const CString filter = L"CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*||";
    EXPECT_EQ(BrowseFileIntoEdit(m_pEdit, filter), CString(L"/home/anna/export.csv"));
    EXPECT_EQ(picker.m_initialName, CString(L"/home/anna/alt.csv"));
    EXPECT_EQ(picker.m_filter, filter);
    EXPECT_EQ(m_pEdit->GetValue(), wxT("/home/anna/export.csv"));

    picker.m_confirm = false;
    // A cancel is reported as an empty string, and the edit keeps the path of the earlier pick.
    EXPECT_EQ(BrowseFileIntoEdit(m_pEdit, filter), CString());
    EXPECT_EQ(m_pEdit->GetValue(), wxT("/home/anna/export.csv"));

    picker.m_confirm = true;
    // Without an edit the path comes back only as the return value. The previous call had left a
    // name in the picker, so the empty one shows that it was asked anew with no starting name.
    EXPECT_EQ(BrowseFileIntoEdit(nullptr, filter), CString(L"/home/anna/export.csv"));
    EXPECT_TRUE(picker.m_initialName.IsEmpty());
}

TEST(FilterTest, FrameworkFilterBecomesWxWildcard)
{
    // The two bars that close a framework filter are dropped, while the single bars between label
    // and pattern stay. A pattern list such as "*.exe;tesseract" passes unchanged, and an empty
    // filter stays empty.
    EXPECT_EQ(WxWildcardFromFilter(CString(L"Text (*.txt)|*.txt|Alle (*.*)|*.*||")),
              CString(L"Text (*.txt)|*.txt|Alle (*.*)|*.*"));
    EXPECT_EQ(WxWildcardFromFilter(CString(L"Programme|*.exe;tesseract||")),
              CString(L"Programme|*.exe;tesseract"));
    EXPECT_EQ(WxWildcardFromFilter(CString()), CString());
}

// The archive's form in a project window: its controls on both tabs, the keyboard
// letter, the folder picker for a new archive, the options that act at once, and the
// edited fields committed when the selection moves.
#include "FormTestSupport.h"

#include "foundation/system/desktop/FolderPicker.h"
#include "project/ArchiveFormTab.h"
#include "project/ui/Verzeichnis_Dialog.h"
#include "ui/controls/CheckBox.h"

#include <wx/choice.h>
#include <wx/notebook.h>

#include <filesystem>

namespace
{
// Answers every pick with its folder, or cancels without one, and counts the picks.
class CScriptedFolderPicker : public IFolderPicker
{
public:
    BOOL PickFolder(const CString&, const CString&, CString& chosenFolder) override
    {
        // Counted before the cancel check, so a cancelled pick counts too; on cancel chosenFolder
        // stays as the caller passed it.
        ++picks;
        if (folder.IsEmpty())
            return FALSE;
        chosenFolder = folder;
        return TRUE;
    }
    CString folder;
    int picks = 0;
};

class VerzeichnisFormTest : public FormWindowTest
{
protected:
    VerzeichnisFormTest()
    {
        SetFolderPicker(&m_Picker);
        // The directory has to be on disk, since the selection button is expected to be disabled
        // for an existing one.
        std::filesystem::create_directories(std::filesystem::path(m_Folder.Path()) / "Archiv");
        m_pArchive = AddArchive(m_pDocument->GetProjekt());
        m_pArchive->SetBezeichnung(L"Archiv");
        m_pArchive->Set_Verzeichnis(CString((m_Folder.Path() + "/Archiv/").c_str()));
        m_pArchive->SetMemo(L"Notiz");
        m_pArchive->SetDateibezeichnung(L"Scan");
        m_pArchive->SetSchnelltaste_Strg_(3);
        m_pArchive->SetDocument(m_pDocument.get());
        // The tab is set apart from the form and the archive, so it is put back here; otherwise a
        // test that ended on the setup tab could decide where the next one starts.
        SetArchiveFormTab(0);
    }
    // Runs before m_Picker and the base class are destroyed, so whatever the base still closes
    // finds no pointer to a dead picker.
    ~VerzeichnisFormTest() override { SetFolderPicker(nullptr); }

    CVerzeichnis_Dialog* ArchiveForm() const { return Form<CVerzeichnis_Dialog>(); }
    void ChooseTab(int nTab)
    {
        // SetSelection, unlike ChangeSelection, sends the notebook's page events, so the form
        // hears of the change as it would from a click.
        ArchiveForm()->GetTabs()->SetSelection(static_cast<size_t>(nTab));
        PumpFor(50);
    }

    CScriptedFolderPicker m_Picker;
    CVerzeichnis* m_pArchive = nullptr;
};

TEST_F(VerzeichnisFormTest, ShowsTheDataTabAndTheSetupTab)
{
    OpenWindow();
    Select(m_pArchive);
    ASSERT_NE(ArchiveForm(), nullptr);
    EXPECT_EQ(ArchiveForm()->GetTemplateId(), 13011u);
    EXPECT_EQ(ArchiveForm()->GetTitle(), CString(L"Verzeichnis"));
    EXPECT_EQ(ArchiveForm()->GetTabs()->GetPageText(0), wxT("Daten"));
    EXPECT_EQ(ArchiveForm()->GetTabs()->GetPageText(1), wxT("Setup"));
    EXPECT_EQ(Control<wxTextCtrl>(1000)->GetValue(), wxT("Archiv"));
    EXPECT_FALSE(Control(1003)->IsEnabled()) << "the directory is only shown";
    EXPECT_FALSE(Control(1004)->IsEnabled()) << "an existing directory, with its trailing separator";
    EXPECT_EQ(Control(1004)->GetLabel(), wxT("Auswahl"));
    EXPECT_TRUE(Control(1006)->IsShown());
    EXPECT_EQ(Control<wxTextCtrl>(1006)->GetValue(), wxT("Notiz"));
    // The setup controls exist while the data tab is shown and are merely hidden, so Control finds
    // them on both tabs.
    for (int nId : {1007, 1009, 1011, 1013, 1015, 1016, 1017})
        EXPECT_FALSE(Control(nId)->IsShown()) << nId;
    // This archive already has a directory, so selecting it must not open the picker.
    EXPECT_EQ(m_Picker.picks, 0);
    std::vector<std::string> findings = LayoutFindings(ArchiveForm()->GetTabs());
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_CVerzeichnis_Dialog.png")));

    ChooseTab(1);
    EXPECT_FALSE(Control(1006)->IsShown());
    for (int nId : {1007, 1009, 1011, 1013, 1015, 1016, 1017})
        EXPECT_TRUE(Control(nId)->IsShown()) << nId;
    EXPECT_EQ(Control(1015)->GetLabel(), wxT("sofort auf Dokumente untersuchen"));
    EXPECT_EQ(Control<wxTextCtrl>(1007)->GetValue(), wxT("Scan"));
    findings = LayoutFindings(ArchiveForm()->GetTabs());
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_CVerzeichnis_Dialog_Setup.png")));
}

// The way of one letter through the form: the number stored, what the list shows for it, and the
// number in the archive once the selection has left.
struct ShortcutCase
{
    int stored;
    int selection;
    const wchar_t* text;
    int committed;
};

TEST_F(VerzeichnisFormTest, TheKeyboardLetterListShowsTheStoredLetter)
{
    // The list has 27 entries, the empty one at 0 and A to Z at 1 to 26, so 3 shows C. 30 lies
    // past the end: nothing is selected, and leaving the form writes -1 over the 30.
    const ShortcutCase cases[] = {{3, 3, L"C", 3}, {0, 0, L"", 0}, {26, 26, L"Z", 26}, {30, wxNOT_FOUND, L"", -1}};
    OpenWindow();
    for (const ShortcutCase& c : cases)
    {
        m_pArchive->SetSchnelltaste_Strg_(c.stored);
        // Going to the project first makes the next line a real change of selection, so the form
        // is filled from the number just stored.
        Select(m_pDocument->GetProjekt());
        Select(m_pArchive);
        auto* pList = Control<wxChoice>(1013);
        ASSERT_NE(pList, nullptr);
        ASSERT_EQ(pList->GetCount(), 27u);
        EXPECT_EQ(pList->GetSelection(), c.selection) << c.stored;
        EXPECT_EQ(pList->GetStringSelection(), wxString(c.text)) << c.stored;
        Select(m_pDocument->GetProjekt());
        EXPECT_EQ(m_pArchive->GetSchnelltaste_Strg_(), c.committed) << c.stored;
    }
}

TEST_F(VerzeichnisFormTest, TheTwoEditedFieldsReachTheArchiveWhenTheSelectionMoves)
{
    OpenWindow();
    Select(m_pArchive);
    Type(1000, wxT("Kanzlei"));
    // The first edit is still uncommitted when its tab is hidden; both edits have to arrive with
    // the one move of the selection.
    ChooseTab(1);
    Type(1007, wxT("Brief"));
    Select(m_pDocument->GetProjekt());
    EXPECT_EQ(m_pArchive->GetBezeichnung(), CString(L"Kanzlei"));
    EXPECT_EQ(m_pArchive->GetDateibezeichnung(), CString(L"Brief"));
    EXPECT_EQ(m_pArchive->GetMemo(), CString(L"Notiz"));
    EXPECT_EQ(m_pArchive->GetSchnelltaste_Strg_(), 3);
    EXPECT_TRUE(m_pDocument->IsModified());
}

TEST_F(VerzeichnisFormTest, AnOptionActsAtOnceAndMarksTheProjectModified)
{
    OpenWindow();
    Select(m_pArchive);
    ChooseTab(1);
    // Cleared so that the flag checked at the end comes from the option and not from an earlier
    // step.
    m_pDocument->SetModifiedFlag(FALSE);
    auto* pBox = Control<CCheckBox>(1016);
    // The event below carries no checked state, so the box is set first and the handler has to
    // read the state from it.
    pBox->SetCheck(1);
    wxCommandEvent click(wxEVT_CHECKBOX, 1016);
    click.SetEventObject(pBox);
    pBox->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(m_pArchive->GetOrdner_alphabetisch_sortieren(), 1);
    EXPECT_TRUE(m_pDocument->IsModified());
}

TEST_F(VerzeichnisFormTest, ANewArchiveOpensThePickerAndTakesTheChosenDirectory)
{
    // The empty directory makes the archive a new one to the form, so it is emptied before the
    // selection reaches it.
    m_pArchive->Set_Verzeichnis(CString());
    m_pArchive->SetBezeichnung(CString());
    // Without a separator at the end, unlike the fixture's directory: the path is expected back
    // exactly as picked.
    m_Picker.folder = CString((m_Folder.Path() + "/Archiv").c_str());
    OpenWindow();
    Select(m_pArchive);
    PumpFor(100);
    EXPECT_EQ(m_Picker.picks, 1);
    EXPECT_EQ(m_pArchive->Get_Verzeichnis(), m_Picker.folder);
    EXPECT_EQ(Control<wxTextCtrl>(1003)->GetValue(), wxString(m_Picker.folder.GetString()));
    // The name was empty as well, so it takes the whole path.
    EXPECT_EQ(Control<wxTextCtrl>(1000)->GetValue(), wxString(m_Picker.folder.GetString()));
    EXPECT_TRUE(m_pDocument->IsModified()) << "the picked directory is not lost on closing";
}
} // namespace

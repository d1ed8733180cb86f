// The folder's form in a project window: the controls of a sub-folder and of a folder
// directly under the project on each tab, the warning for a name another folder has,
// the rename button and the rename, the inputs that act at once, the directory typed or
// picked for a top folder, and the edited fields committed when the selection moves.
#include "../../project/ui/FormTestSupport.h"

#include "folders/Ordner.h"
#include "folders/OrdnerFormTab.h"
#include "folders/ui/Ordner_Dialog.h"
#include "foundation/system/desktop/FolderPicker.h"
#include "foundation/system/jobs/JobList.h"
#include "model/ViewHints.h"
#include "platform/MessageBox.h"
#include "ui/controls/CheckBox.h"

#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

namespace
{
namespace fs = std::filesystem;

// Drives the folder's form in a project window against real directories in a scratch folder, with
// the folder picker, the message boxes and the clock replaced by scripted ones. The fixture builds
// an archive with two sub-folders and one folder directly under the project; each test may still
// change these records before it opens the window. It then selects a folder, types, clicks or
// changes tabs, and compares the controls, the record, the job list and the disk. Typed text
// reaches the record on a change of tab or selection, while check boxes and the directory act
// sooner.
class CScriptedFolderPicker : public IFolderPicker
{
public:
    // An empty folder member plays the user who cancels: the result is FALSE and chosenFolder is
    // left untouched. The call is counted in both cases.
    BOOL PickFolder(const CString&, const CString&, CString& chosenFolder) override
    {
        ++picks;
        if (folder.IsEmpty())
            return FALSE;
        chosenFolder = folder;
        return TRUE;
    }
    CString folder;
    int picks = 0;
};

// Every field the form edits, to find which of them a commit changed.
std::map<std::string, std::wstring> FieldsOf(COrdner& folder)
{
    // Numbers become text so that one map type can hold all the fields and compare them alike.
    const auto number = [](int value) { return std::to_wstring(value); };
    return {{"Bezeichner", folder.GetBezeichner().GetString()},
            {"_Verzeichnis", CString(folder.Get_Verzeichnis()).GetString()},
            {"sofort", number(folder.Getsofort_auf_Dokumente_untersuchen())},
            {"Pfad", folder.GetPfad().GetString()},
            {"aktuell", number(folder.Getaktuell())},
            {"markiert", number(folder.Getmarkiert())},
            {"Memo", folder.GetMemo().GetString()},
            {"Dateibezeichnung", folder.GetDateibezeichnung().GetString()},
            {"Anzahl_Stellen", number(folder.GetAnzahl_Stellen())},
            {"nachste_ID", number(folder.Getnachste_ID())},
            {"Erfassen", number(folder.GetErfassen_mit___())},
            {"Scan_Datum", number(folder.GetScan_Datum_ubernehmen())},
            {"oben", number(folder.Getoben_einfugen())},
            {"manuell", number(folder.GetDateiname_manuell_vergeben())},
            {"sortieren", number(folder.GetOrdner_alphabetisch_sortieren())},
            {"Suche", number(folder.GetNicht_bei_der_Suche_einbeziehen())},
            {"Farbe", number(folder.GetFarbe())}};
}

std::vector<std::string> ChangedFields(const std::map<std::string, std::wstring>& before,
                                       const std::map<std::string, std::wstring>& after)
{
    // The names come out in the map's sorted order, not in the order of the changes, so expected
    // lists must be sorted too. Both maps have to come from FieldsOf, since at() throws for a name
    // missing in the second.
    std::vector<std::string> changed;
    for (const auto& [name, value] : before)
        if (after.at(name) != value)
            changed.push_back(name);
    return changed;
}

// The constructor leaves the window closed, unlike a fixture that opens it at once, so a test can
// add folders or empty fields that the form must find when it is first shown.
class OrdnerFormTest : public FormWindowTest
{
protected:
    OrdnerFormTest()
    {
        SetFolderPicker(&m_Picker);
        // The form's current tab is kept outside the form and would carry over from one test to
        // the next; each test starts on the first tab.
        SetOrdnerFormTab(0);
        // The directories match the Pfad of each record made below. Those under "Oben" get no
        // records here, because the tests of the directory edit expect the form to read them from
        // the disk.
        for (const char* directory : {"Archiv/Akten", "Archiv/Briefe", "Oben/Eins", "Oben/Zwei/Drei"})
            fs::create_directories(fs::path(m_Folder.Path()) / directory);
        m_pArchive = AddArchive(m_pDocument->GetProjekt());
        m_pArchive->SetBezeichnung(L"Archiv");
        m_pArchive->Set_Verzeichnis(CString((m_Folder / "Archiv").c_str()));
        m_pBriefe = AddFolder(m_pArchive, m_pArchive->GetOrdnerList(), L"Briefe", L"Briefe");
        m_pFolder = AddFolder(m_pArchive, m_pArchive->GetOrdnerList(), L"Akten", L"Akten");
        m_pFolder->SetMemo(L"Belege");
        m_pFolder->SetDateibezeichnung(L"Scan");
        m_pFolder->SetAnzahl_Stellen(5);
        m_pFolder->Setnachste_ID(12);
        m_pFolder->SetFarbe(2);
        // A folder directly under the project, after the archive.
        m_pTop = new COrdner; // the project's
        m_pTop->SetBezeichner(L"Oben");
        m_pTop->SetPfad(L"Oben");
        m_pTop->Set_Verzeichnis(CString((m_Folder / "Oben").c_str()));
        CTreeEntry::AttachAsChild(m_pTop, *m_pDocument->GetProjekt()->GetVerzeichnisseMember(),
                                  m_pDocument->GetProjekt(), 0);
        // Set only after all the records are attached, so the project receives the document with
        // its tree complete.
        m_pDocument->GetProjekt()->SetDocument(m_pDocument.get());
    }
    // The registered picker is a member of this fixture, so the pointer has to be withdrawn before
    // the member is destroyed.
    ~OrdnerFormTest() override { SetFolderPicker(nullptr); }

    // Makes a folder and attaches it to the given list of the parent. The returned pointer is for
    // access only, as the folder then belongs to the parent.
    static COrdner* AddFolder(CTreeEntry* pParent, CObArray* pList, const wchar_t* pfad,
                              const wchar_t* designation)
    {
        auto* pFolder = new COrdner; // the parent's
        pFolder->SetPfad(pfad);
        pFolder->SetBezeichner(designation);
        CTreeEntry::AttachAsChild(pFolder, pList, pParent, 0);
        return pFolder;
    }

    COrdner_Dialog* FolderForm() const { return Form<COrdner_Dialog>(); }
    void ChooseTab(int nTab)
    {
        // SetSelection sends the notebook's page events, so the form commits the typed fields and
        // swaps its controls as after a click on the tab. A folder form must be open.
        FolderForm()->GetTabs()->SetSelection(static_cast<size_t>(nTab));
        PumpFor(100);
    }
    void Click(int nId)
    {
        wxWindow* pControl = Control(nId);
        // On a missing control this records a failure and leaves only the helper; the calling test
        // goes on.
        ASSERT_NE(pControl, nullptr) << nId;
        wxCommandEvent click(wxEVT_BUTTON, nId);
        click.SetEventObject(pControl);
        pControl->GetEventHandler()->ProcessEvent(click);
        PumpFor(20);
    }
    // Ticks and clicks the box as the user's toggle does.
    void Toggle(int nId)
    {
        auto* pBox = Control<CCheckBox>(nId);
        ASSERT_NE(pBox, nullptr) << nId;
        // The new state is set before the event goes out, so a handler that reads the box sees the
        // toggled value. Any state other than 1 becomes 1.
        pBox->SetCheck(pBox->GetCheck() == 1 ? 0 : 1);
        wxCommandEvent click(wxEVT_CHECKBOX, nId);
        click.SetEventObject(pBox);
        pBox->GetEventHandler()->ProcessEvent(click);
        PumpFor(20);
    }
    // The program's clock goes on by the time in steps of 10 ms; after each step the job
    // list runs what is due, as the main window's timer does.
    void PassTime(int milliseconds)
    {
        // The time is rounded up to whole steps: 100 gives 10 steps, 25 would give 3 and so 30 ms.
        // Small steps let a job become due and run between two others, instead of the clock
        // jumping past them all.
        for (int passed = 0; passed < milliseconds; passed += 10)
        {
            m_Clock.Advance(10);
            GetJobList().ProcessNextJob();
            wxTheApp->Yield(true);
        }
    }
    // An id without a control counts as not shown, so a check for false also passes when the
    // control does not exist.
    bool Shown(int nId) const { return Control(nId) != nullptr && Control(nId)->IsShown(); }
    // The texts of the tree's items below the record's item, after the item is opened.
    std::vector<wxString> TreeChildrenOf(CTreeEntry* pEntry) const
    {
        const wxTreeItemId item = CWxTreeControl::ItemOf(m_pTree->FindItemOfEntry(pEntry));
        std::vector<wxString> texts;
        // A record without an item in the tree gives an empty list, the same result as an item
        // without children.
        if (!item.IsOk())
            return texts;
        m_pTree->Expand(item);

        // Lets the events of the expansion run before the children are read.
        PumpFor(50);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_pTree->GetFirstChild(item, cookie); child.IsOk();
             child = m_pTree->GetNextChild(item, cookie))
            texts.push_back(m_pTree->GetItemText(child));
        return texts;
    }
    std::vector<CString> SubFolderPfade(COrdner* pFolder) const
    {
        std::vector<CString> names;
        CObArray* pList = *pFolder->GetOrdnerMember();
        // The list itself may be null, which gives an empty result just as an empty list does.
        for (INT_PTR i = 0; pList != nullptr && i < pList->GetSize(); ++i)
            names.push_back(static_cast<COrdner*>(pList->GetAt(i))->GetPfad());
        // Directories are read from the disk in no fixed order, so the names are sorted to be
        // comparable with a written list.
        std::sort(names.begin(), names.end(),
                  [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
        return names;
    }

    CScriptedFolderPicker m_Picker;
    CVerzeichnis* m_pArchive = nullptr;
    COrdner* m_pFolder = nullptr;
    COrdner* m_pBriefe = nullptr;
    COrdner* m_pTop = nullptr;
};

TEST_F(OrdnerFormTest, ASubFolderShowsItsNameAndTheThreeTabs)
{
    OpenWindow();
    Select(m_pFolder);
    COrdner_Dialog* pForm = FolderForm();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTemplateId(), 12039u);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Ordner"));
    wxNotebook* pTabs = pForm->GetTabs();
    ASSERT_EQ(pTabs->GetPageCount(), 3u);
    EXPECT_EQ(pTabs->GetPageText(0), wxT(" Datei"));
    EXPECT_EQ(pTabs->GetPageText(1), wxT("Speicheroptionen"));
    EXPECT_EQ(pTabs->GetPageText(2), wxT("Anzeigeoptionen"));
    EXPECT_EQ(pTabs->GetSelection(), 0);

    EXPECT_EQ(Control(1001)->GetLabel(), wxT("Bezeichner"));
    EXPECT_EQ(Control<wxTextCtrl>(1000)->GetValue(), wxT("Akten"));
    EXPECT_EQ(Control(1006)->GetLabel(), wxT("Pfad"));
    EXPECT_EQ(Control<wxTextCtrl>(1007)->GetValue(), wxT("Akten"));
    EXPECT_EQ(Control(1008)->GetLabel(), wxT("Umbennen"));
    EXPECT_FALSE(Control(1008)->IsEnabled()) << "the designation's plain name is the directory name";
    EXPECT_EQ(Control(1009)->GetLabel(), wxT("Pfad existiert "));
    EXPECT_EQ(Control(1010)->GetLabel(), wxT("Im Explorer anzeigen"));
    for (int nId : {1000, 1001, 1006, 1007, 1008, 1009, 1010, 1015, 1016, 1017, 1018, 1019})
        EXPECT_TRUE(Shown(nId)) << nId;
    // Three groups must stay hidden here: the directory controls 1002 to 1005 that a folder under
    // the project has, the notices 1011 to 1014 about the path, and the controls 1020 to 1033 of
    // the other two tabs.
    for (int nId : {1002, 1003, 1004, 1005, 1011, 1012, 1013, 1014, 1020, 1021, 1022,
                    1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033})
        EXPECT_FALSE(Shown(nId)) << nId;
    EXPECT_EQ(Control(1016)->GetLabel(), wxT("aktuell"));
    EXPECT_EQ(Control(1017)->GetLabel(), wxT("markiert"));
    EXPECT_EQ(Control(1019)->GetLabel(), wxT("Memo"));
    // The fixture does not set this field, so a folder that was merely created and attached must
    // already report 1.
    EXPECT_EQ(Control<CCheckBox>(1016)->GetCheck(), 1);
    EXPECT_EQ(Control<wxTextCtrl>(1018)->GetValue(), wxT("Belege"));
    const std::vector<std::string> findings = LayoutFindings(pTabs);
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_COrdner_Dialog.png")));
}

// A screen capture shows what the first capture of the test program showed, so each
// tab is rendered by a test of its own.
TEST_F(OrdnerFormTest, TheStoreTabShowsTheNamingOfNewFiles)
{
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    wxNotebook* pTabs = FolderForm()->GetTabs();
    ChooseTab(1);
    EXPECT_EQ(GetOrdnerFormTab(), 1);
    // The first tab's controls have to disappear as well, as all the tabs' controls are addressed
    // through the same form by id.
    for (int nId = 1016; nId <= 1019; ++nId)
        EXPECT_FALSE(Shown(nId)) << nId;
    for (int nId = 1020; nId <= 1029; ++nId)
        EXPECT_TRUE(Shown(nId)) << nId;
    const std::pair<int, const wchar_t*> storeLabels[] = {
        {1021, L"Dateibezeichnung"},          {1023, L"Anzahl Stellen"},        {1025, L"nächste ID"},
        {1026, L"Erfassen mit..."},           {1027, L"Scan-Datum übernehmen"}, {1028, L"oben einfügen"},
        {1029, L"Dateiname manuell vergeben"}};
    for (const auto& [nId, text] : storeLabels)
        EXPECT_EQ(Control(nId)->GetLabel(), wxString(text)) << nId;
    EXPECT_EQ(Control<wxTextCtrl>(1020)->GetValue(), wxT("Scan"));
    EXPECT_EQ(Control<wxTextCtrl>(1022)->GetValue(), wxT("5"));
    EXPECT_EQ(Control<wxTextCtrl>(1024)->GetValue(), wxT("12"));
    // The fixture leaves "Erfassen mit..." off, so both boxes that depend on it are visible but
    // cannot be used.
    EXPECT_FALSE(Control(1027)->IsEnabled()) << "while \"Erfassen mit...\" is off";
    EXPECT_FALSE(Control(1028)->IsEnabled());
    const std::vector<std::string> findings = LayoutFindings(pTabs);
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_COrdner_Dialog_Speicheroptionen.png")));
}

TEST_F(OrdnerFormTest, TheDisplayTabShowsTheOptionsAndTheColour)
{
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    wxNotebook* pTabs = FolderForm()->GetTabs();
    ChooseTab(2);
    for (int nId = 1016; nId <= 1029; ++nId)
        EXPECT_FALSE(Shown(nId)) << nId;
    for (int nId = 1030; nId <= 1033; ++nId)
        EXPECT_TRUE(Shown(nId)) << nId;
    EXPECT_EQ(Control(1030)->GetLabel(), wxT("Ordner alphabetisch sortieren"));
    EXPECT_EQ(Control(1031)->GetLabel(), wxT("Nicht bei der Suche einbeziehen"));
    EXPECT_EQ(Control(1033)->GetLabel(), wxT("Farbe"));
    auto* pColours = Control<wxChoice>(1032);
    ASSERT_NE(pColours, nullptr);
    // Checked with ASSERT because the loop below reads entries 0 to 3 by index.
    ASSERT_EQ(pColours->GetCount(), 4u);
    const wxString colours[] = {wxT("Blau"), wxT("Grün"), wxT("Gelb"), wxT("Rot")};
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(pColours->GetString(i), colours[i]);
    // The field holds the index into the list, counted from 0: the fixture's 2 selects the third
    // entry after Blau and Grün.
    EXPECT_EQ(pColours->GetStringSelection(), wxT("Gelb")) << "Farbe 2";
    const std::vector<std::string> findings = LayoutFindings(pTabs);
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_COrdner_Dialog_Anzeigeoptionen.png")));
}

TEST_F(OrdnerFormTest, AFolderUnderTheProjectShowsItsDirectory)
{
    OpenWindow();
    Select(m_pTop);
    ASSERT_NE(FolderForm(), nullptr);
    EXPECT_EQ(Control(1002)->GetLabel(), wxT("Verzeichnis:"));
    EXPECT_EQ(Control<wxTextCtrl>(1003)->GetValue(), wxString((m_Folder / "Oben").c_str()));
    EXPECT_EQ(Control(1004)->GetLabel(), wxT("..."));
    EXPECT_EQ(Control(1005)->GetLabel(), wxT("sofort auf Dokumente untersuchen"));
    for (int nId : {1002, 1003, 1004, 1005})
        EXPECT_TRUE(Shown(nId) && Control(nId)->IsEnabled()) << nId;
    // The edit and the button for a name below a parent, 1006 to 1008, give way to the directory
    // controls, because this folder has a full directory of its own.
    for (int nId : {1006, 1007, 1008, 1011, 1012})
        EXPECT_FALSE(Shown(nId)) << nId;
    const std::vector<std::string> findings = LayoutFindings(FolderForm()->GetTabs());
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_COrdner_Dialog_top.png")));
}

TEST_F(OrdnerFormTest, ANameAnotherFolderHasShowsTheWarningInsteadOfTheExplorerButton)
{
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    // Differs from the sibling's "Briefe" only in upper and lower case, and must still count as
    // the same name.
    Type(1007, wxT("bRIEFE"));
    EXPECT_TRUE(Shown(1013));
    EXPECT_TRUE(Shown(1014));
    EXPECT_EQ(Control(1014)->GetLabel(), wxT("Es existiert bereits ein Ordner für diesen Pfad."));
    for (int nId : {1009, 1010, 1011, 1012})
        EXPECT_FALSE(Shown(nId)) << nId;
    const std::vector<std::string> findings = LayoutFindings(FolderForm()->GetTabs());
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_COrdner_Dialog_warning.png")));

    // Only whole names are compared: "Briefe alt" merely begins like the sibling's name, so the
    // warning goes and the button returns.
    Type(1007, wxT("Briefe alt"));
    for (int nId : {1011, 1012, 1013, 1014})
        EXPECT_FALSE(Shown(nId)) << nId;
    EXPECT_TRUE(Shown(1009));
    EXPECT_TRUE(Shown(1010));
}

// One row of the table: the texts typed as designation and Pfad, and whether the rename button
// must then be enabled.
struct RenameButtonCase
{
    const wchar_t* designation;
    const wchar_t* pfad;
    bool enabled;
};

TEST_F(OrdnerFormTest, RenameIsOfferedOnlyWhenTheDesignationsPlainNameDiffers)
{
    // The plain name drops outer blanks, writes umlauts and ß with two letters and turns inner
    // blanks into underscores; it is compared without regard to case. "Süß Öl" becomes "Suess_Oel"
    // and equals "suess_oel", so there is nothing to rename, while "Akten 2024" becomes
    // "Akten_2024" and differs from "Akten". A designation that is empty or only blanks offers no
    // rename.
    const RenameButtonCase cases[] = {{L"Akten", L"akten", false},     {L"  Akten  ", L"Akten", false},
                                      {L"Bücher", L"BUECHER", false},  {L"Süß Öl", L"suess_oel", false},
                                      {L"", L"Akten", false},          {L"   ", L"Akten", false},
                                      {L"Akten 2024", L"Akten", true}, {L"Neu", L"Akten", true}};
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    for (const RenameButtonCase& c : cases)
    {
        Type(1000, c.designation);
        // Typed after the designation, so that the row's Pfad stands even if typing the
        // designation had changed this edit.
        Type(1007, c.pfad);
        EXPECT_EQ(Control(1008)->IsEnabled(), c.enabled)
            << wxString(c.designation) << " / " << wxString(c.pfad);
    }
}

TEST_F(OrdnerFormTest, ANewFoldersNameFollowsTheTypedDesignation)
{
    // Both fields are emptied before the window opens, since a folder without a Pfad is the one
    // whose name follows the designation.
    m_pFolder->SetPfad(CString());
    m_pFolder->SetBezeichner(CString());
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    Type(1000, wxT("Ü"));
    EXPECT_EQ(Control<wxTextCtrl>(1007)->GetValue(), wxT("Ue"));
    // After the first letter the Pfad edit already holds "Ue" and is no longer empty. The
    // following must go on all the same, or the name would stay at the first letter typed.
    Type(1000, wxT("Übersicht 2024"));
    EXPECT_EQ(Control<wxTextCtrl>(1007)->GetValue(), wxT("Uebersicht_2024"));
    // A name that was derived from the designation equals its plain name, so no rename is offered.
    EXPECT_FALSE(Control(1008)->IsEnabled());
    // Gives the Pfad "briefe", which matches the sibling's "Briefe" apart from case.
    Type(1000, wxT("briefe"));
    EXPECT_TRUE(Shown(1014)) << "the followed name is checked against the other folders";
}

TEST_F(OrdnerFormTest, TheRenameRenamesTheDirectoryAndWritesTheInfoFile)
{
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    Type(1000, wxT("Rechnungen 2024"));
    {
        // The inner block ends this script before the second one below takes over the message
        // boxes.
        const ScopedMessageBoxScript answers({IDNO});
        Click(1008);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0], CString(L"Pfad wirklich umbenennen?"));
    }
    EXPECT_EQ(m_pFolder->GetPfad(), CString(L"Akten")) << "No changes nothing";
    EXPECT_TRUE(fs::is_directory(m_Folder / "Archiv/Akten"));

    // Cleared after the typing and the refused rename, so that the flag checked at the end comes
    // from the rename itself.
    m_pDocument->SetModifiedFlag(FALSE);
    const ScopedMessageBoxScript answers({IDYES});
    Click(1008);
    EXPECT_EQ(answers.Shown().size(), 1u);
    // The directory gets the plain name: the blank in "Rechnungen 2024" has become an underscore.
    EXPECT_EQ(m_pFolder->GetPfad(), CString(L"Rechnungen_2024"));
    EXPECT_EQ(Control<wxTextCtrl>(1007)->GetValue(), wxT("Rechnungen_2024"));
    EXPECT_FALSE(fs::exists(m_Folder / "Archiv/Akten"));
    EXPECT_TRUE(fs::is_directory(m_Folder / "Archiv/Rechnungen_2024"));
    EXPECT_TRUE(fs::is_regular_file(m_Folder / "Archiv/Rechnungen_2024/Ordner.inf"));
    // The Pfad now equals the designation's plain name, so the button has nothing left to offer.
    EXPECT_FALSE(Control(1008)->IsEnabled());
    EXPECT_TRUE(m_pDocument->IsModified()) << "the project keeps the new name";
}

TEST_F(OrdnerFormTest, AFailedRenameRestoresTheNameAndSaysSo)
{
    // An existing directory is never replaced.
    fs::create_directories(fs::path(m_Folder.Path()) / "Archiv/Neu/Inhalt");
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    Type(1000, wxT("Neu"));
    ASSERT_TRUE(Control(1008)->IsEnabled());
    // Two answers, in the order the boxes appear: IDYES for the question and IDOK for the error
    // message after it.
    const ScopedMessageBoxScript answers({IDYES, IDOK});
    Click(1008);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1], CString(L"Fehler beim Umbenennen."));
    // The record must keep naming the directory that really exists; with "Neu" it would point to
    // the other directory.
    EXPECT_EQ(m_pFolder->GetPfad(), CString(L"Akten"));
    EXPECT_EQ(Control<wxTextCtrl>(1007)->GetValue(), wxT("Akten"));
    EXPECT_TRUE(fs::is_directory(m_Folder / "Archiv/Akten"));
    // The directory inside the target shows that its content was not touched by the failed rename.
    EXPECT_TRUE(fs::is_directory(m_Folder / "Archiv/Neu/Inhalt"));
    EXPECT_TRUE(fs::is_regular_file(m_Folder / "Archiv/Akten/Ordner.inf"))
        << "the info file is still written";
}

TEST_F(OrdnerFormTest, TheTwoEditedFieldsReachTheFolderWhenTheSelectionMoves)
{
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    // Taken before anything is typed, so the comparison at the end also catches a field the commit
    // changed by mistake.
    const auto before = FieldsOf(*m_pFolder);
    Type(1000, wxT("Akten 2024"));
    // Changing the tab is a commit of its own, so the folder is written twice here: now, and when
    // the selection moves.
    ChooseTab(1);
    Type(1022, wxT("7"));
    Select(m_pArchive);
    // Exactly these two names, in the map's order: a third one would mean the form wrote back a
    // value nobody edited.
    EXPECT_EQ(ChangedFields(before, FieldsOf(*m_pFolder)),
              (std::vector<std::string>{"Anzahl_Stellen", "Bezeichner"}));
    EXPECT_EQ(m_pFolder->GetBezeichner(), CString(L"Akten 2024"));
    EXPECT_EQ(m_pFolder->GetAnzahl_Stellen(), 7);
    EXPECT_TRUE(m_pDocument->IsModified());
}

// A Pfad typed into the form names its directory without the blanks around it; a Pfad
// taken from a directory whose name begins with a blank stays as it is while other
// fields are typed.
TEST_F(OrdnerFormTest, ATypedPfadLosesItsBlanksAndAnUntouchedOneKeepsThem)
{
    fs::create_directories(m_Folder / "Archiv/ Alt");
    // Added before the window opens, so that the tree has an item to select.
    COrdner* pAlt = AddFolder(m_pArchive, m_pArchive->GetOrdnerList(), L" Alt", L"Alt");
    OpenWindow();
    Select(pAlt);
    ASSERT_NE(FolderForm(), nullptr);
    Type(1018, wxT("neue Notiz"));
    Select(m_pArchive);
    EXPECT_EQ(pAlt->GetMemo(), CString(L"neue Notiz"));
    // The commit that wrote the memo must not trim this Pfad: "Alt" would name a directory that
    // does not exist, and the folder would count as missing.
    EXPECT_EQ(pAlt->GetPfad(), CString(L" Alt"));
    EXPECT_FALSE(pAlt->IsDirectoryMissing());

    Select(m_pFolder);
    Type(1007, wxT("  Briefe 2  "));
    Select(m_pArchive);
    // Only the outer blanks go; the one between "Briefe" and "2" stays, as a typed Pfad is not
    // turned into a plain name.
    EXPECT_EQ(m_pFolder->GetPfad(), CString(L"Briefe 2"));
}

TEST_F(OrdnerFormTest, TheSameTabAgainCommitsNothing)
{
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    Type(1018, wxT("neue Notiz"));
    // Calls the handler with the index of the tab already shown, something a click on another tab
    // cannot produce.
    FolderForm()->GetFormTabs()->OnTabChanged(0);
    EXPECT_EQ(m_pFolder->GetMemo(), CString(L"Belege"));
    ChooseTab(2);
    // The real change of tab commits the text, which also shows that the call before had not
    // discarded it.
    EXPECT_EQ(m_pFolder->GetMemo(), CString(L"neue Notiz"));
}

TEST_F(OrdnerFormTest, TheCheckBoxesActOnTheFolderAtOnce)
{
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    // The job is found by its name, which contains the path of the folder's info file. None of the
    // boxes below changes that path, so the name is built once.
    const CString saveJob = L"SAVE " + m_pFolder->GetInfFilePath();
    // Each row gives the tab that holds the box, the box's id and the getter of the field it must
    // change.
    const struct
    {
        int nTab;
        int nBox;
        int (COrdner::*getter)() const;
    } boxes[] = {{0, 1016, &COrdner::Getaktuell},
                 {0, 1017, &COrdner::Getmarkiert},
                 {1, 1029, &COrdner::GetDateiname_manuell_vergeben},
                 {2, 1030, &COrdner::GetOrdner_alphabetisch_sortieren},
                 {2, 1031, &COrdner::GetNicht_bei_der_Suche_einbeziehen}};
    for (const auto& box : boxes)
    {
        ChooseTab(box.nTab);
        // The flag and the jobs are cleared after the change of tab, because that change commits
        // too and could otherwise be mistaken for the effect of the box.
        m_pDocument->SetModifiedFlag(FALSE);
        RemoveJobsQueuedByTheTest();
        const int nBefore = (m_pFolder->*box.getter)();
        Toggle(box.nBox);
        // The field holds 0 or 1, so one toggle must give 1 minus the former value, whichever
        // state the folder started with.
        EXPECT_EQ((m_pFolder->*box.getter)(), 1 - nBefore) << box.nBox;
        EXPECT_TRUE(m_pDocument->IsModified()) << box.nBox;
        EXPECT_TRUE(GetJobList().HasJob(saveJob)) << box.nBox << " queues the info file's save";
    }
}

TEST_F(OrdnerFormTest, WhatWasTypedSurvivesACheckBoxAndReachesTheFolder)
{
    OpenWindow();
    const struct
    {
        // Each row types into one field, toggles a box on the same tab and then asks the folder
        // for the typed value.
        int nTab;
        int nBox;
        std::function<void()> type;
        std::function<bool()> held;
        const char* what;
    } cases[] = {
        {1, 1029, [this] { Type(1022, wxT("42")); }, [this] { return m_pFolder->GetAnzahl_Stellen() == 42; },
         "digits"},
        {1, 1029, [this] { Type(1024, wxT("4711")); }, [this] { return m_pFolder->Getnachste_ID() == 4711; },
         "next number"},
        {2, 1030, [this] { Control<wxChoice>(1032)->SetSelection(0); },
         [this] { return m_pFolder->GetFarbe() == 0; }, "colour"},
    };
    for (const auto& c : cases)
    {
        // The round before ended on the archive, so the folder's form has to be opened again,
        // filled from the folder.
        Select(m_pFolder);
        ASSERT_NE(FolderForm(), nullptr);
        ChooseTab(c.nTab);
        // For the colour this is wxChoice::SetSelection, which sends no event, so the form has to
        // read the control itself instead of relying on a notice of the change.
        c.type();
        // The box changes the folder at once, and the form must not refill its other fields from
        // the folder afterwards: that would put 5 over the typed 42, 12 over 4711 or colour 2 over
        // 0.
        Toggle(c.nBox);
        Select(m_pArchive);
        EXPECT_TRUE(c.held()) << c.what;
    }
}

TEST_F(OrdnerFormTest, AChangeMadeElsewhereStillReachesTheFieldsNobodyTypedInto)
{
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    ChooseTab(1);
    // Typed but not committed yet, so the folder still holds 5 when the hint arrives.
    Type(1022, wxT("42"));
    // Another view gives the folder a new next number and says so.
    m_pFolder->Setnachste_ID(99);
    CTreeModify hint(m_pFolder, nullptr);
    // Null as the sender means that no view is left out, so the open form receives the hint as
    // well.
    m_pDocument->UpdateAllViews(nullptr, kHintEntryModified, &hint);
    PumpFor(20);
    // The untouched edit goes from 12 to 99, while the typed 42 stays although the folder still
    // says 5.
    EXPECT_EQ(Control<wxTextCtrl>(1024)->GetValue(), wxT("99"));
    EXPECT_EQ(Control<wxTextCtrl>(1022)->GetValue(), wxT("42"));
    Select(m_pArchive);
    EXPECT_EQ(m_pFolder->GetAnzahl_Stellen(), 42);
    // The commit must not write back the 12 the form was first filled with.
    EXPECT_EQ(m_pFolder->Getnachste_ID(), 99);
}

TEST_F(OrdnerFormTest, ErfassenMitEnablesItsTwoBoxesAndChangesTheFolder)
{
    OpenWindow();
    Select(m_pFolder);
    ASSERT_NE(FolderForm(), nullptr);
    ChooseTab(1);
    // With the box already enabled, the check after the toggle would prove nothing.
    ASSERT_FALSE(Control(1027)->IsEnabled());
    m_pDocument->SetModifiedFlag(FALSE);
    Toggle(1026);
    EXPECT_EQ(m_pFolder->GetErfassen_mit___(), 1);
    EXPECT_TRUE(Control(1027)->IsEnabled());
    EXPECT_TRUE(Control(1028)->IsEnabled());
    EXPECT_TRUE(m_pDocument->IsModified());
    Toggle(1027);
    EXPECT_EQ(m_pFolder->GetScan_Datum_ubernehmen(), 1);
    // Switching the first box off disables the other two again, even though 1027 has been ticked
    // in the meantime.
    Toggle(1026);
    EXPECT_EQ(m_pFolder->GetErfassen_mit___(), 0);
    EXPECT_FALSE(Control(1027)->IsEnabled());
    FolderForm()->RecalcLayout();
    PumpFor(50);
    EXPECT_FALSE(Control(1028)->IsEnabled()) << "after a layout pass too";

    // Each layout pass takes the box's state into the folder first.
    Control<CCheckBox>(1026)->SetCheck(1);
    // No click is sent for the box set above, so the 1 expected in the folder can only come from
    // this size event.
    wxSizeEvent resize(FolderForm()->GetSize());
    resize.SetEventObject(FolderForm());
    FolderForm()->GetEventHandler()->ProcessEvent(resize);
    EXPECT_EQ(m_pFolder->GetErfassen_mit___(), 1);
    EXPECT_TRUE(Control(1028)->IsEnabled());
}

TEST_F(OrdnerFormTest, ADirectoryTypedKeyByKeyIsReadOnceForTheFinalPathOnly)
{
    // Emptied before the window opens, so that every directory found later comes from the typed
    // path.
    m_pTop->Set_Verzeichnis(CString());
    OpenWindow();
    Select(m_pTop);
    ASSERT_NE(FolderForm(), nullptr);
    m_pDocument->SetModifiedFlag(FALSE);
    // Every prefix on the way exists, the scratch folder with "Archiv" and "Oben" too.
    const wxString path = wxString((m_Folder / "Oben").c_str()) + wxT("/");
    for (size_t length = 1; length <= path.length(); ++length)
    {
        Type(1003, path.Left(length));
        // Pausing 100 ms after each key adds up to far more than the wait before a read. Nothing
        // may be read all the same, so each key has to start that wait anew.
        PassTime(100);
    }
    EXPECT_TRUE(SubFolderPfade(m_pTop).empty()) << "nothing is read while typing goes on";
    // Binding and reading are separate: the folder takes each typed path immediately, here with
    // its final slash, and only the reading of the disk waits.
    EXPECT_EQ(CString(m_pTop->Get_Verzeichnis()), CString(path.wc_str())) << "the folder is bound at once";
    EXPECT_TRUE(m_pDocument->IsModified());
    // Together with the pause after the last key this makes 700 ms without typing, by which time
    // the read must have happened.
    PassTime(600);
    // Had a path on the way been read, "Archiv" and "Oben" from the scratch folder would be in
    // this list too.
    EXPECT_EQ(SubFolderPfade(m_pTop), (std::vector<CString>{L"Eins", L"Zwei"}));
    CObArray* pSubFolders = *m_pTop->GetOrdnerMember();
    for (INT_PTR i = 0; i < pSubFolders->GetSize(); ++i)
    {
        // The order of the sub-folders is not fixed, so the one with a directory below it is found
        // by its Pfad.
        if (auto* pZwei = static_cast<COrdner*>(pSubFolders->GetAt(i)); pZwei->GetPfad() == L"Zwei")
        {
            EXPECT_EQ(SubFolderPfade(pZwei), (std::vector<CString>{L"Drei"})) << "the whole tree below";
        }
    }
    EXPECT_EQ(m_pTop->GetCheckChildren_geschickt(), 1);
    std::vector<wxString> items = TreeChildrenOf(m_pTop);
    // The items follow the order in which the directories were read, so they are sorted before the
    // comparison.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<wxString>{wxT("Eins"), wxT("Zwei")}));
}

TEST_F(OrdnerFormTest, LeavingTheDirectoryEditReadsANewPathAtOnce)
{
    m_pTop->Set_Verzeichnis(CString());
    OpenWindow();
    Select(m_pTop);
    ASSERT_NE(FolderForm(), nullptr);
    const auto leave = [this]
    {
        // The event is handed to the edit directly, so the test does not depend on the window
        // really having the keyboard focus. The control is looked up on each call.
        wxFocusEvent event(wxEVT_KILL_FOCUS, 1003);
        event.SetEventObject(Control(1003));
        Control(1003)->GetEventHandler()->ProcessEvent(event);
    };
    const wxString missing = wxString((m_Folder / "Fehlt").c_str());
    Type(1003, missing);
    leave();
    EXPECT_EQ(CString(m_pTop->Get_Verzeichnis()), CString(missing.wc_str()))
        << "bound without reading anything";
    // A path that is no directory is kept in the folder but adds no sub-folders.
    EXPECT_TRUE(SubFolderPfade(m_pTop).empty());

    Type(1003, wxString((m_Folder / "Oben").c_str()));
    leave();
    // No time passes on the program's clock between typing and this check, so leaving the edit
    // must read without the usual wait.
    EXPECT_EQ(SubFolderPfade(m_pTop), (std::vector<CString>{L"Eins", L"Zwei"}));
    // The delayed read that the typing had queued must be gone, or the same directory would be
    // read a second time later.
    EXPECT_FALSE(GetJobList().HasJob(COrdner_Dialog::DirectoryStepJobName));

    // The path handled last is not read again.
    fs::create_directories(fs::path(m_Folder.Path()) / "Oben/Vier");
    leave();
    // "Vier" is on the disk by now; its absence here shows that leaving the edit with an unchanged
    // path reads nothing.
    EXPECT_EQ(SubFolderPfade(m_pTop), (std::vector<CString>{L"Eins", L"Zwei"}));
}

TEST_F(OrdnerFormTest, APickedDirectoryBindsAndReadsTheFolder)
{
    m_pTop->Set_Verzeichnis(CString());
    m_pTop->SetBezeichner(CString());
    // The answer has to be in place before the button is clicked, since an empty one would count
    // as cancelled.
    m_Picker.folder = CString((m_Folder / "Oben").c_str());
    OpenWindow();
    Select(m_pTop);
    ASSERT_NE(FolderForm(), nullptr);
    m_pDocument->SetModifiedFlag(FALSE);
    Click(1004);
    EXPECT_EQ(m_Picker.picks, 1);
    EXPECT_EQ(Control<wxTextCtrl>(1003)->GetValue(), wxString(m_Picker.folder.GetString()));
    EXPECT_EQ(CString(m_pTop->Get_Verzeichnis()), m_Picker.folder);
    EXPECT_EQ(m_pTop->GetBezeichner(), m_Picker.folder) << "an empty designation takes the directory";
    EXPECT_EQ(Control<wxTextCtrl>(1000)->GetValue(), wxString(m_Picker.folder.GetString()));
    // A picked path is complete, unlike one being typed, so it is read during the click and the
    // test lets no time pass first.
    EXPECT_EQ(SubFolderPfade(m_pTop), (std::vector<CString>{L"Eins", L"Zwei"}));
    EXPECT_TRUE(m_pDocument->IsModified());
}
} // namespace

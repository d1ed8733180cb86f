// The follow-up's form in a project window: its controls and tabs, the done mark with
// its date, the remark taken over when the tab changes, and the typed time's form.
#include "../../project/ui/FormTestSupport.h"

#include "calendar/Wiedervorlage.h"
#include "calendar/ui/Wiedervorlage_Dialog.h"
#include "documents/Dokumentendatei.h"
#include "folders/Ordner.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "ui/controls/CheckBox.h"

#include <wx/notebook.h>

#include <filesystem>

namespace
{
// Drives the follow-up's form inside a project window and checks both ends: what the controls show
// and what reaches the record. The fixture builds an archive with one folder, one document and one
// follow-up, then opens the window; each test selects the follow-up in the tree to bring up its
// form. Typed text moves from control to record when something commits it, here a change of tab or
// a selection elsewhere, so the tests read the record after such a step. The clock is fixed, which
// makes the date filled in by the done mark predictable.
class FollowUpFormTest : public FormWindowTest
{
protected:
    FollowUpFormTest() : m_German(L"de-DE")
    {
        m_Clock.SetLocalNow({2026, 6, 10, 10, 30, 0, 0});
        const std::filesystem::path folder(m_Folder.Path());
        std::filesystem::create_directories(folder / "Archiv" / "Akten");
        m_pArchive = AddArchive(m_pDocument->GetProjekt());
        m_pArchive->SetBezeichnung(L"Archiv");
        m_pArchive->Set_Verzeichnis(CString((folder / "Archiv").c_str()));
        m_pFolder = new COrdner; // the archive's
        m_pFolder->SetPfad(L"Akten");
        m_pFolder->SetBezeichner(L"Akten");
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(m_pFolder, pFolders, m_pArchive, 0);
        m_pRecord = new CDokumentendatei; // the folder's
        m_pRecord->SetDateiname(L"brief.pdf");
        m_pRecord->SetBezeichnung(L"Brief");
        CObArray* pDocuments = m_pFolder->GetDokumente();
        CTreeEntry::AttachAsChild(m_pRecord, pDocuments, m_pFolder, 0);
        m_pFollowUp = new CWiedervorlage; // the document's
        m_pFollowUp->SetBezeichnung(L"Rückruf");
        m_pFollowUp->SetDatum(COleDateTime(2026, 6, 12, 0, 0, 0));
        m_pFollowUp->SetZeit(L"09:30");
        m_pFollowUp->SetBemerkung(L"Bitte zurückrufen");
        CTreeEntry::AttachAsChild(m_pFollowUp, *m_pRecord->GetWiedervorlagenMember(), m_pRecord, 0);
        m_pArchive->SetDocument(m_pDocument.get());
        // A global that outlives the test: the tab test below leaves it at 1. Without the reset,
        // the check that the form starts on tab 0 could depend on the order in which the tests
        // run.
        g_WiedervorlageFormTab = 0;
        // The window opens last, once the branch below the archive is complete.
        OpenWindow();
        // Wide enough for the form's rows at the test display's font.
        m_pFrame->SetSize(1200, 640);
        // Gives the resize time to be worked off, so the layout has settled before a test measures
        // it.
        PumpFor(50);
    }

    // The form comes up through the selection in the tree, not by building the dialog directly.
    // Callers check the result for null before they use it.
    CWiedervorlage_Dialog* ShowFollowUp()
    {
        Select(m_pFollowUp);
        return Form<CWiedervorlage_Dialog>();
    }
    void ClickDone()
    {
        auto* pBox = Control<CCheckBox>(CWiedervorlage_Dialog::DoneBoxId);
        // A failed ASSERT leaves only this helper; the calling test runs on and fails at its own
        // checks.
        ASSERT_NE(pBox, nullptr);
        // The state is turned over before the event goes out, so a handler that reads the box
        // finds the new state, as after a real click.
        pBox->SetCheck(pBox->GetCheck() == 1 ? 0 : 1);
        wxCommandEvent clicked(wxEVT_CHECKBOX, CWiedervorlage_Dialog::DoneBoxId);
        clicked.SetEventObject(pBox);
        pBox->GetEventHandler()->ProcessEvent(clicked);
        PumpFor(20);
    }

    ScopedLocaleOverride m_German;
    CVerzeichnis* m_pArchive = nullptr;
    COrdner* m_pFolder = nullptr;
    CDokumentendatei* m_pRecord = nullptr;
    CWiedervorlage* m_pFollowUp = nullptr;
};

TEST_F(FollowUpFormTest, TheFormShowsTheFollowUpWithBothTabs)
{
    CWiedervorlage_Dialog* pForm = ShowFollowUp();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTemplateId(), 12559u);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Wiedervorlage"));
    EXPECT_EQ(Control(1001)->GetLabel(), wxT("Bezeichnung"));
    EXPECT_EQ(Control(1002)->GetLabel(), wxT("Datum"));
    EXPECT_EQ(Control(1004)->GetLabel(), wxT("Zeit"));
    EXPECT_EQ(Control<wxTextCtrl>(1000)->GetValue(), wxT("Rückruf"));
    EXPECT_EQ(Control<wxTextCtrl>(1003)->GetValue(), wxT("12.06.2026"));
    EXPECT_EQ(Control<wxTextCtrl>(1005)->GetValue(), wxT("09:30"));
    EXPECT_EQ(Control<wxTextCtrl>(1007)->GetValue(), wxT("Bitte zurückrufen"));
    wxNotebook* pTabs = pForm->GetTabs();
    ASSERT_EQ(pTabs->GetPageCount(), 2u);
    EXPECT_EQ(pTabs->GetPageText(0), wxT("Bemerkung"));
    EXPECT_EQ(pTabs->GetPageText(1), wxT("Erledigt"));
    EXPECT_EQ(pTabs->GetSelection(), 0);
    EXPECT_TRUE(Control(1007)->IsShown());
    // The controls of the second tab exist from the start and are merely hidden, so they can be
    // looked up by number while the first tab shows.
    for (int nId : {1008, 1009, 1010, 1011, 1012})
        EXPECT_FALSE(Control(nId)->IsShown()) << nId;

    const std::vector<std::string> findings = LayoutFindings(pTabs);
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("followup_form.png")));
}

TEST_F(FollowUpFormTest, TickingTheDoneMarkFillsTodayAndEnablesItsFields)
{
    CWiedervorlage_Dialog* pForm = ShowFollowUp();
    ASSERT_NE(pForm, nullptr);
    pForm->GetTabs()->SetSelection(1);
    PumpFor(50);
    EXPECT_EQ(Control(1008)->GetLabel(), wxT("erledigt"));
    EXPECT_EQ(Control(1009)->GetLabel(), wxT("Datum erledigt:"));
    // 1008 is left out on purpose: the mark itself is not among the controls that wait for it.
    for (int nId : {1009, 1010, 1011, 1012})
        EXPECT_FALSE(Control(nId)->IsEnabled()) << nId;

    ClickDone();
    // The mark reaches the record with the click; no change of tab or selection is needed.
    EXPECT_EQ(m_pFollowUp->GetErledigt(), 1);
    EXPECT_EQ(Control<wxTextCtrl>(1010)->GetValue(), wxT("10.06.2026"));
    // The clock stands at 10 June 2026, 10:30, but the record receives the bare day at midnight.
    EXPECT_EQ(m_pFollowUp->GetDatum_erledigt(), COleDateTime(2026, 6, 10, 0, 0, 0));
    for (int nId : {1009, 1010, 1011, 1012})
        EXPECT_TRUE(Control(nId)->IsEnabled()) << nId;
    const std::vector<std::string> findings = LayoutFindings(pForm->GetTabs());
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("followup_form_erledigt.png")));

    ClickDone();
    EXPECT_EQ(m_pFollowUp->GetErledigt(), 0);
    // Taking the mark away locks the fields and sets the record back to 0, yet the date text
    // filled in before stays in its control.
    EXPECT_EQ(Control<wxTextCtrl>(1010)->GetValue(), wxT("10.06.2026"));
    for (int nId : {1009, 1010, 1011, 1012})
        EXPECT_FALSE(Control(nId)->IsEnabled()) << nId;
}

TEST_F(FollowUpFormTest, SwitchingTabsTakesOverTheTypedRemarkFirst)
{
    CWiedervorlage_Dialog* pForm = ShowFollowUp();
    ASSERT_NE(pForm, nullptr);
    Type(1007, wxT("Rückruf am Nachmittag"));
    pForm->GetFormTabs()->OnTabChanged(0);
    EXPECT_EQ(m_pFollowUp->GetBemerkung(), CString(L"Bitte zurückrufen"))
        << "the tab already shown commits nothing";
    // A real change from tab 0 to 1, in contrast to the direct call above with the tab already
    // shown.
    pForm->GetTabs()->SetSelection(1);
    PumpFor(50);
    EXPECT_EQ(m_pFollowUp->GetBemerkung(), CString(L"Rückruf am Nachmittag"));
    EXPECT_EQ(g_WiedervorlageFormTab, 1);
    EXPECT_FALSE(Control(1007)->IsShown());
    EXPECT_TRUE(Control(1008)->IsShown());
}

TEST_F(FollowUpFormTest, ATimeTypedWithoutColonIsStoredWithIt)
{
    ASSERT_NE(ShowFollowUp(), nullptr);
    Type(1005, wxT("930"));
    Type(1000, wxT("Rückruf Meier"));
    // Leaving for another entry is what commits the form. Two fields were typed into before it, so
    // one selection has to carry over both.
    Select(m_pRecord);
    // From "930" the last two digits become the minutes and the rest the hour, padded to two
    // digits: 9 and 30 give "09:30".
    EXPECT_EQ(m_pFollowUp->GetZeit(), CString(L"09:30"));
    EXPECT_EQ(m_pFollowUp->GetBezeichnung(), CString(L"Rückruf Meier"));
    EXPECT_TRUE(m_pDocument->IsModified());
}

} // namespace

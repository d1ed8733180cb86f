// The binder's and the binder entry's forms in a project window: their controls, the
// entry's tabs, and the edited fields committed when the selection moves.
#include "../../project/ui/FormTestSupport.h"

#include "folders/Mappe.h"
#include "folders/Mappeneintrag.h"
#include "folders/Ordner.h"
#include "folders/ui/Mappe_Dialog.h"
#include "folders/ui/Mappeneintrag_Dialog.h"

#include <wx/notebook.h>

#include <filesystem>

namespace
{
// Puts an archive, a folder, a binder and an entry into a project, opens the window on them and
// checks the binder's and the entry's forms against the values set here. The tests select a
// record, type into controls found by id, and then select another record or change the tab, since
// that is when the form writes to its record. The entry form's current tab is kept in a global
// variable, which one test sets beforehand to see the form reset it.
class BinderFormsTest : public FormWindowTest
{
protected:
    BinderFormsTest()
    {
        const std::filesystem::path folder(m_Folder.Path());
        std::filesystem::create_directories(folder / "Archiv" / "Akten");
        m_pArchive = AddArchive(m_pDocument->GetProjekt());
        m_pArchive->SetBezeichnung(L"Archiv");
        m_pArchive->Set_Verzeichnis(CString((folder / "Archiv").c_str()));
        m_pFolder = new COrdner; // the archive's
        m_pFolder->SetPfad(L"Akten");
        m_pFolder->SetBezeichner(L"Akten");
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        // Each record is attached to a parent that already hangs in the project, from the archive
        // down to the entry. The plain pointers kept in the fixture own nothing.
        CTreeEntry::AttachAsChild(m_pFolder, pFolders, m_pArchive, 0);
        m_pBinder = new CMappe; // the folder's
        m_pBinder->SetBezeichnung(L"Steuer");
        m_pBinder->SetKommentar(L"Belege 2024");
        CTreeEntry::AttachAsChild(m_pBinder, *m_pFolder->GetMappenMember(), m_pFolder, 0);
        m_pEntry = new CMappeneintrag; // the binder's
        m_pEntry->SetBezeichnung(L"Rechnung");
        m_pEntry->SetKommentar(L"bezahlt");
        m_pEntry->SetDateiname(L"/tmp/rechnung.pdf");
        CTreeEntry::AttachAsChild(m_pEntry, *m_pBinder->GetMappeneintraegeMember(), m_pBinder, 0);
        m_pArchive->SetDocument(m_pDocument.get());
        // Opened last, so that the window starts with the complete tree of records.
        OpenWindow();
    }

    CVerzeichnis* m_pArchive = nullptr;
    COrdner* m_pFolder = nullptr;
    CMappe* m_pBinder = nullptr;
    CMappeneintrag* m_pEntry = nullptr;
};

TEST_F(BinderFormsTest, TheBinderFormShowsNameAndComment)
{
    Select(m_pBinder);
    auto* pForm = Form<CMappe_Dialog>();
    // Ends the test when another form is open, because the following lines dereference the
    // pointer.
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTemplateId(), 12568u);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Mappe"));
    EXPECT_EQ(Control(1001)->GetLabel(), wxT("Bezeichnung"));
    EXPECT_EQ(Control(1003)->GetLabel(), wxT("Kommentar"));
    EXPECT_EQ(Control<wxTextCtrl>(1000)->GetValue(), wxT("Steuer"));
    EXPECT_EQ(Control<wxTextCtrl>(1002)->GetValue(), wxT("Belege 2024"));
    for (int nId : {1000, 1001, 1002, 1003})
        EXPECT_TRUE(Control(nId)->IsShown() && Control(nId)->IsEnabled()) << nId;

    const std::vector<std::string> findings = LayoutFindings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_CMappe_Dialog.png")));
}

TEST_F(BinderFormsTest, TheBinderTakesTheTwoEditedFieldsWhenTheSelectionMoves)
{
    Select(m_pBinder);
    Type(1000, wxT("Steuer 2024"));
    Type(1002, wxT("alle Belege"));
    // Moving the selection away is what writes both fields; until then the typed text is only in
    // the controls.
    Select(m_pFolder);
    EXPECT_EQ(m_pBinder->GetBezeichnung(), CString(L"Steuer 2024"));
    EXPECT_EQ(m_pBinder->GetKommentar(), CString(L"alle Belege"));
    EXPECT_TRUE(m_pDocument->IsModified());
}

TEST_F(BinderFormsTest, TheEntryFormStartsOnTheCommentTab)
{
    // Starts at 1, so the 0 expected further down can only come from opening the form and not from
    // the variable's former value.
    g_MappeneintragFormTab = 1;
    Select(m_pEntry);
    auto* pForm = Form<CMappeneintrag_Dialog>();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTemplateId(), 12577u);
    EXPECT_TRUE(pForm->IsShownOnScreen());
    EXPECT_GT(pForm->GetSize().x, 300) << pForm->GetRect().x << "," << pForm->GetRect().y;
    EXPECT_EQ(pForm->GetTitle(), CString(L"Mappeneintrag"));
    wxNotebook* pTabs = pForm->GetTabs();
    ASSERT_EQ(pTabs->GetPageCount(), 2u);
    EXPECT_EQ(pTabs->GetPageText(0), wxT("Kommentar"));
    EXPECT_EQ(pTabs->GetPageText(1), wxT("Eigenschaften"));
    EXPECT_EQ(pTabs->GetSelection(), 0);
    EXPECT_EQ(g_MappeneintragFormTab, 0);
    EXPECT_EQ(Control<wxTextCtrl>(1000)->GetValue(), wxT("Rechnung"));
    EXPECT_EQ(Control<wxTextCtrl>(1003)->GetValue(), wxT("bezahlt"));
    EXPECT_TRUE(Control(1003)->IsShown());
    // 1004 and 1005 belong to the second tab: the controls already exist, but stay hidden while
    // the comment tab is shown.
    EXPECT_FALSE(Control(1004)->IsShown());
    EXPECT_FALSE(Control(1005)->IsShown());

    const std::vector<std::string> findings = LayoutFindings(pTabs);
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_CMappeneintrag_Dialog.png")));
}

TEST_F(BinderFormsTest, TheOtherTabCommitsAndShowsTheFileName)
{
    Select(m_pEntry);
    auto* pForm = Form<CMappeneintrag_Dialog>();
    ASSERT_NE(pForm, nullptr);
    Type(1003, wxT("offen"));
    // Index 0 is the tab on show, so this is a change from 0 to 0. The typed "offen" has to stay
    // in its edit for the real change below.
    pForm->GetFormTabs()->OnTabChanged(0);
    EXPECT_EQ(m_pEntry->GetKommentar(), CString(L"bezahlt")) << "the tab already shown commits nothing";

    // SetSelection sends the notebook's page events, which ChangeSelection would not, so the form
    // reacts as it does to a user's click on the tab.
    pForm->GetTabs()->SetSelection(1);
    PumpFor(50);
    EXPECT_EQ(m_pEntry->GetKommentar(), CString(L"offen"));
    EXPECT_EQ(g_MappeneintragFormTab, 1);
    EXPECT_FALSE(Control(1003)->IsShown());
    EXPECT_TRUE(Control(1004)->IsShown());
    EXPECT_EQ(Control(1005)->GetLabel(), wxT("Dateiname"));
    EXPECT_EQ(Control<wxTextCtrl>(1004)->GetValue(), wxT("/tmp/rechnung.pdf"));
    const std::vector<std::string> findings = LayoutFindings(pForm->GetTabs());
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_CMappeneintrag_Dialog_Eigenschaften.png")));
}

TEST_F(BinderFormsTest, TheEntryTakesTheTwoEditedFieldsWhenTheSelectionMoves)
{
    Select(m_pEntry);
    Type(1000, wxT("Rechnung 17"));
    // This edit lies on the tab that is not shown, so the commit has to cover the controls of both
    // tabs.
    Type(1004, wxT("/tmp/rechnung17.pdf"));
    Select(m_pFolder);
    EXPECT_EQ(m_pEntry->GetBezeichnung(), CString(L"Rechnung 17"));
    EXPECT_EQ(m_pEntry->GetDateiname(), CString(L"/tmp/rechnung17.pdf"));
    // Nobody typed into the comment, so the same commit must leave it as it was.
    EXPECT_EQ(m_pEntry->GetKommentar(), CString(L"bezahlt"));
    EXPECT_TRUE(m_pDocument->IsModified());
}

} // namespace

// The project's form in a project window: its name edit, the button that adds the first
// or a further archive, and the name committed when the selection moves.
#include "FormTestSupport.h"

#include "project/ui/Projekt_Dialog.h"
#include "shell/HelpTopic.h"

#include <wx/button.h>

namespace
{
// ProjektForm looks the form up at each call, so it answers for the current selection; several
// tests assert it before going through it because it can be null.
class ProjektFormTest : public FormWindowTest
{
protected:
    CProjekt* Projekt() const { return m_pDocument->GetProjekt(); }
    CProjekt_Dialog* ProjektForm() const { return Form<CProjekt_Dialog>(); }
};

TEST_F(ProjektFormTest, AProjectWithoutArchivesOffersTheFirstArchive)
{
    OpenWindow();
    Select(Projekt());
    ASSERT_NE(ProjektForm(), nullptr);
    EXPECT_EQ(ProjektForm()->GetTemplateId(), 13507u);
    EXPECT_EQ(ProjektForm()->GetTitle(), CString(L"Projekt"));
    // Compared with the project's own name and not a literal, so the check holds for whatever name
    // a fresh document carries.
    EXPECT_EQ(Control<wxTextCtrl>(1000)->GetValue(), wxString(Projekt()->GetBezeichnung().GetString()));
    EXPECT_EQ(Control(1001)->GetLabel(), wxT("Bezeichnung"));
    EXPECT_TRUE(Control(1002)->IsShown());
    EXPECT_EQ(Control(1002)->GetLabel(), wxT("Neues Verzeichnis für die Verwaltung von Dokumenten anlegen/auswählen"));
    EXPECT_FALSE(Control(1003)->IsShown());
    // The 16 characters are the length of the expected page name, so the path in front of it stays
    // open.
    EXPECT_EQ(GetHelpTopic().Right(16), CString(L"FormCProjekt.htm"));
}

TEST_F(ProjektFormTest, AProjectWithArchivesOffersAFurtherOneOnly)
{
    AddArchive(Projekt())->SetBezeichnung(L"Erstes");
    AddArchive(Projekt())->SetBezeichnung(L"Zweites");
    OpenWindow();
    Select(Projekt());
    ASSERT_NE(ProjektForm(), nullptr);
    EXPECT_FALSE(Control(1002)->IsShown());
    EXPECT_TRUE(Control(1003)->IsShown());
    EXPECT_EQ(Control(1003)->GetLabel(), wxT("Weiteres Verzeichnis hinzufügen"));

    const std::vector<std::string> findings = LayoutFindings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    EXPECT_TRUE(Render(wxT("form_CProjekt_Dialog.png")));
}

TEST_F(ProjektFormTest, TheEditedNameReachesTheProjectWhenTheSelectionMoves)
{
    CVerzeichnis* pArchive = AddArchive(Projekt());
    pArchive->SetBezeichnung(L"Erstes");
    OpenWindow();
    Select(Projekt());
    Type(1000, wxT("Kanzlei"));
    // Typing changes the edit alone: the project keeps its old name until the selection leaves the
    // form.
    EXPECT_EQ(Projekt()->GetBezeichnung(), CString(L"Orva-Dokumentenmanagemen"));
    Select(pArchive);
    EXPECT_EQ(Projekt()->GetBezeichnung(), CString(L"Kanzlei"));
    // The archive is the entry selected next, so a commit that wrote to the new selection and not
    // to the old one would show here.
    EXPECT_EQ(pArchive->GetBezeichnung(), CString(L"Erstes"));
    EXPECT_TRUE(m_pDocument->IsModified());
}

TEST_F(ProjektFormTest, TheButtonAddsAnArchiveAndTheFormThenOffersAFurtherOne)
{
    OpenWindow();
    Select(Projekt());
    ASSERT_NE(ProjektForm(), nullptr);
    wxCommandEvent click(wxEVT_BUTTON, 1002);
    click.SetEventObject(Control(1002));
    // ProcessEvent runs the handler before it returns; the pump after it lets queued events run
    // before the tree and the document are checked.
    Control(1002)->GetEventHandler()->ProcessEvent(click);
    PumpFor(300);
    ASSERT_EQ(Projekt()->GetVerzeichnisse()->GetSize(), 1);
    EXPECT_EQ(m_pTree->GetSelectedEntry(), ArchiveAt(Projekt(), 0));
    EXPECT_TRUE(m_pDocument->IsModified());
    // Adding moved the selection to the new archive, so the project has to be selected again to
    // see its form with one archive.
    Select(Projekt());
    EXPECT_FALSE(Control(1002)->IsShown());
    EXPECT_TRUE(Control(1003)->IsShown());
}

TEST_F(ProjektFormTest, AnUnchangedFormLeavesTheDocumentUnmodified)
{
    CVerzeichnis* pArchive = AddArchive(Projekt());
    OpenWindow();
    // Nothing is typed between the two moves, so leaving the form must not count an unchanged name
    // as an edit.
    Select(Projekt());
    Select(pArchive);
    EXPECT_FALSE(m_pDocument->IsModified());
}
} // namespace

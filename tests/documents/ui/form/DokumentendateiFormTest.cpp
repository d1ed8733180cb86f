// The document's form in a project window: its header and four tabs with the texts of
// its template, the version list, the rename button, the check boxes that act at once,
// the write-back on a tab change and on the commit, a reload after a change made
// elsewhere, and the services other commands use.
#include "../../../project/ui/FormTestSupport.h"

#include "documents/DocumentCommandSeams.h"
#include "documents/Dokumentendatei.h"
#include "documents/ui/Dokumentendatei_Dialog.h"
#include "documents/ui/VersionCtrl.h"
#include "folders/Ordner.h"
#include "foundation/system/dates/DateTexts.h"
#include "model/ClockDate.h"
#include "model/RecordViewHints.h"
#include "model/TreeModelShell.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/NotifyChangeEdit.h"

#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>

#include <filesystem>

namespace
{
// The test's project window is the active one.
class CActiveTreeShell : public ITreeModelShell
{
public:
    // Registers itself for as long as it lives, so code that asks the shell for the active project
    // tree reaches the test's window.
    CActiveTreeShell() { SetTreeModelShell(this); }
    ~CActiveTreeShell() override { SetTreeModelShell(nullptr); }
    void PostDocumentChanged() override {}
    IProjectTreeView* GetActiveProjectTree() override { return pTree; }
    // Null until the fixture has opened its window.
    IProjectTreeView* pTree = nullptr;
};

// A record whose keyword setter fails while asked to, as a write-back may fail.
class CRefusingDocument : public CDokumentendatei
{
public:
    void SetKeywort(const CString& value) override
    {
        // Throws before the base setter runs, so the old keyword stays in the record. The
        // exception is thrown as a pointer in the MFC way.
        if (refuse)
            throw new CUserException;
        CDokumentendatei::SetKeywort(value);
    }
    bool refuse = false;
};

// Builds the same small archive twice, as files on disk and as tree entries: archive "Archiv",
// folder "Post" and in it the documents "Rechnung" and "Brief". The tests then drive the form
// through its control ids and look at the record, the disk or the controls.
class DokumentendateiFormTest : public FormWindowTest
{
protected:
    DokumentendateiFormTest()
    {
        const std::filesystem::path folder(m_Folder.Path());
        std::filesystem::create_directories(folder / "Archiv" / "Post");
        // Each file contains its own name, which fixes its size: "Rechnung.pdf_0002" has 17
        // characters and so 17 bytes, the size the version list is expected to show.
        for (const char* name : {"Rechnung.pdf", "Rechnung.pdf_0001", "Rechnung.pdf_0002", "Brief.pdf"})
            CScratchFolder::Write((folder / "Archiv" / "Post" / name).string(), name);
        m_pArchive = AddArchive(m_pDocument->GetProjekt());
        m_pArchive->SetBezeichnung(L"Archiv");
        m_pArchive->Set_Verzeichnis(CString((folder / "Archiv").c_str()));
        m_pFolder = new COrdner; // the archive's
        m_pFolder->SetPfad(L"Post");
        m_pFolder->SetBezeichner(L"Post");
        CObArray* pFolders = m_pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(m_pFolder, pFolders, m_pArchive, 0);
        // The refusing class behaves like a normal document until a test sets its flag.
        m_pRecord = new CRefusingDocument; // the folder's
        m_pRecord->SetBezeichnung(L"Rechnung");
        m_pRecord->SetDateiname(L"Rechnung.pdf");
        m_pRecord->SetKeywort(L"Strom");
        m_pRecord->SetKommentar(L"bezahlt");
        // The dates are stored without turning on their check boxes, so the date controls start
        // disabled although the record has dates.
        m_pRecord->SetDatum(COleDateTime(2024, 5, 2, 0, 0, 0));
        m_pRecord->SetEingangsdatum(COleDateTime(2024, 5, 3, 0, 0, 0));
        m_pRecord->SetVerfallsdatum(COleDateTime(2025, 5, 3, 0, 0, 0));
        m_pRecord->SetScandatum(COleDateTime(2024, 5, 1, 0, 0, 0));
        CObArray* pDocuments = m_pFolder->GetDokumente();
        CTreeEntry::AttachAsChild(m_pRecord, pDocuments, m_pFolder, 0);
        m_pOther = new CDokumentendatei; // the folder's
        m_pOther->SetBezeichnung(L"Brief");
        m_pOther->SetDateiname(L"Brief.pdf");
        CTreeEntry::AttachAsChild(m_pOther, pDocuments, m_pFolder, 0);
        m_pArchive->SetDocument(m_pDocument.get());
        // A global that outlives the form. It starts at a tab other than the first, so a later 0
        // proves that opening the form has set it.
        LastDocumentTab = 2;
        OpenWindow();
        // Tall enough for the comment tab's controls.
        m_pFrame->SetSize(wxSize(1000, 780));
        // Lets the pending size and paint events run before a test measures or reads anything.
        PumpFor(50);
        // Possible only now, as OpenWindow creates the tree.
        m_Shell.pTree = m_pTree;
    }

    CDokumentendatei_Dialog* DocumentForm() const { return Form<CDokumentendatei_Dialog>(); }
    void ChooseTab(int nTab)
    {
        // SetSelection sends the notebook's page change events, so the write-back runs as it does
        // for a user's click. ChangeSelection would skip it.
        DocumentForm()->GetTabs()->SetSelection(static_cast<size_t>(nTab));
        PumpFor(50);
    }
    void ClickBox(int nId)
    {
        auto* pBox = Control<CCheckBox>(nId);
        ASSERT_NE(pBox, nullptr) << nId;
        // SetCheck alone tells no handler. The box is flipped first and the event sent afterwards,
        // the order of a real click, so a handler that reads the box finds the new state.
        pBox->SetCheck(pBox->GetCheck() == 1 ? 0 : 1);
        wxCommandEvent click(wxEVT_CHECKBOX, nId);
        click.SetEventObject(pBox);
        pBox->GetEventHandler()->ProcessEvent(click);
        PumpFor(20);
    }
    void ExpectShown(std::initializer_list<int> ids, bool shown) const
    {
        for (int nId : ids)
        {
            // Stops this helper at the first id that is not on the form; the calling test goes on.
            ASSERT_NE(Control(nId), nullptr) << nId;
            EXPECT_EQ(Control(nId)->IsShown(), shown) << nId;
        }
    }
    // The id must belong to a text control of the open form.
    wxString Text(int nId) const { return Control<wxTextCtrl>(nId)->GetValue(); }
    void CheckTab(int nTab)
    {
        // Checks the layout of the tab shown now, so the caller has to choose the tab first. The
        // number goes into the message and the picture's file name only.
        const std::vector<std::string> findings = LayoutFindings(DocumentForm()->GetTabs());
        EXPECT_TRUE(findings.empty()) << "tab " << nTab << "\n" << ListFindings(findings);
        EXPECT_TRUE(RenderForm(wxString::Format(wxT("form-tab%d.png"), nTab)));
    }

    // The form as the screen shows it now, read from the form's own window.
    bool RenderForm(const wxString& fileName) const
    {
        // The picture is copied from the screen, so the window must be in front and painted before
        // the copy.
        m_pFrame->Raise();
        PumpFor(150);
        wxWindow* pForm = m_pTree->GetFormView();
        const wxSize size = pForm->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The inner block ends the memory DC before the bitmap is converted, because a bitmap
            // should not be read while it is still selected into a DC.
            wxMemoryDC memory(bitmap);
            wxClientDC window(pForm);
            memory.Blit(0, 0, size.x, size.y, &window, 0, 0);
        }
        return bitmap.ConvertToImage().SaveFile(fileName, wxBITMAP_TYPE_PNG);
    }

    // Declared here and so destroyed before the members of the base fixture: the shell is
    // unregistered before those go away.
    CActiveTreeShell m_Shell;
    // Plain pointers into the tree, which owns the entries; the fixture deletes none of them.
    CVerzeichnis* m_pArchive = nullptr;
    COrdner* m_pFolder = nullptr;
    CRefusingDocument* m_pRecord = nullptr;
    CDokumentendatei* m_pOther = nullptr;
};

// The controls of the first tab. Ids from 1023 on belong to the other tabs: 1023 to 1025 to the
// second, 1026 and 1027 to the third, 1028 to 1036 to the fourth.
const std::vector<int> CommentPage{1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014,
                                   1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022};

TEST_F(DokumentendateiFormTest, OpensOnTheCommentTabAndShowsEachTabWithItsTemplateTexts)
{
    Select(m_pRecord);
    CDokumentendatei_Dialog* pForm = DocumentForm();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTemplateId(), 12524u);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Dokumentendatei"));
    wxNotebook* pTabs = pForm->GetTabs();
    ASSERT_EQ(pTabs->GetPageCount(), 4u);
    const wxString tabTexts[] = {wxT("Kommentar"), wxT("Eigenschaften"), wxT("alte Versionen"),
                                 wxT("Prüfung")};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(pTabs->GetPageText(i), tabTexts[i]);
    EXPECT_EQ(pTabs->GetSelection(), 0);
    // The fixture had set 2, so the form opens on the first tab regardless of the remembered one
    // and records that.
    EXPECT_EQ(LastDocumentTab, 0);
    for (int nId : CommentPage)
        EXPECT_TRUE(Control(nId)->IsShown()) << nId;
    ExpectShown({1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036}, false);
    // Labels can be read from hidden controls too, so one pass from the first tab covers the texts
    // of the other tabs as well.
    const struct
    {
        int nId;
        const wchar_t* text;
    } labels[] = {{1001, L"Bezeichnung"},
                  {1003, L"Dateiname"},
                  {1005, L"Umbenennen"},
                  {1008, L"Schlüsselbegriffe (mit Semikolon getrennt):"},
                  {1009, L"Datumsangabe"},
                  {1011, L"Datum"},
                  {1013, L"Zeit"},
                  {1014, L"Eingangsdatumsangabe"},
                  {1016, L"Eingangsdatum"},
                  {1017, L"Verfallsdatumsangabe"},
                  {1019, L"Verfallsdatum"},
                  {1020, L"markiert"},
                  {1022, L"Kommentar"},
                  {1024, L"Scan-Datum"},
                  {1025, L"nicht automatisch indizieren"},
                  {1026, L"Öffnen"},
                  {1028, L"noch mal überprüfen"},
                  {1029, L"überprüft"},
                  {1031, L"Überprüft von"},
                  {1032, L"Löschen"},
                  {1033, L"ist automatisch indiziert worden"},
                  {1034, L"wurde mit Texterkennung bearbeitet"},
                  {1036, L"Texterkennungsdatei"}};
    for (const auto& label : labels)
        EXPECT_EQ(Control(label.nId)->GetLabel(), wxString(label.text)) << label.nId;
    EXPECT_EQ(Text(1000), wxT("Rechnung"));
    EXPECT_EQ(Text(1002), wxT("Rechnung.pdf"));
    EXPECT_EQ(Text(1007), wxT("Strom"));
    EXPECT_EQ(Text(1021), wxT("bezahlt"));
    EXPECT_FALSE(Control(1010)->IsEnabled()) << "without Datumsangabe";
    // The global pointer must name the keyword edit of the open form. The cast makes both sides a
    // wxWindow pointer for the comparison.
    EXPECT_EQ(static_cast<wxWindow*>(DocumentFormKeywordEdit), Control(1007));
    CheckTab(0);

    ChooseTab(1);
    ExpectShown({1023, 1024, 1025}, true);
    ExpectShown({1007, 1021, 1026, 1027, 1028}, false);
    CheckTab(1);

    ChooseTab(2);
    ExpectShown({1026, 1027}, true);
    ExpectShown({1023, 1007, 1028}, false);
    auto* pVersions = Control<wxListCtrl>(1027);
    ASSERT_NE(pVersions, nullptr);
    // Only the two numbered files count as old versions; "Rechnung.pdf" itself is the current one
    // and is not listed.
    ASSERT_EQ(pVersions->GetItemCount(), 2);
    EXPECT_EQ(pVersions->GetItemText(0, 0), wxT("1"));
    EXPECT_EQ(pVersions->GetItemText(1, 0), wxT("2"));
    // Column 2 holds the size in bytes, here the length of the name written into
    // "Rechnung.pdf_0002".
    EXPECT_EQ(pVersions->GetItemText(1, 2), wxT("17"));
    CheckTab(2);

    ChooseTab(3);
    ExpectShown({1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036}, true);
    ExpectShown({1023, 1026, 1027, 1007}, false);
    EXPECT_EQ(LastDocumentTab, 3);
    CheckTab(3);
}

TEST_F(DokumentendateiFormTest, OnlyAnotherTabWritesTheFormBack)
{
    Select(m_pRecord);
    Type(1007, wxT("Strom;Mai"));
    // Called directly with the index of the tab on show, a case that choosing a tab in the
    // notebook would not produce. The typed keyword must stay in the control alone.
    DocumentForm()->GetFormTabs()->OnTabChanged(0);
    EXPECT_EQ(m_pRecord->GetKeywort(), CString(L"Strom")) << "the tab already shown writes nothing back";
    // A real change to another tab stores "Strom;Mai" before the new tab appears as the remembered
    // one.
    ChooseTab(1);
    EXPECT_EQ(m_pRecord->GetKeywort(), CString(L"Strom;Mai"));
    EXPECT_EQ(LastDocumentTab, 1);
}

TEST_F(DokumentendateiFormTest, AWriteBackThatFailsKeepsThePreviousTab)
{
    Select(m_pRecord);
    Type(1007, wxT("Strom;Mai"));
    // Makes the write-back throw during the tab change, after the notebook was asked for tab 3.
    m_pRecord->refuse = true;
    ChooseTab(3);
    // Switched off again at once, since any later write-back, such as one on closing the window,
    // would throw as well.
    m_pRecord->refuse = false;
    // Notebook, remembered tab and visible controls have to agree on the old tab; a selection of 3
    // above the controls of tab 0 would be the sign of a half-done change.
    EXPECT_EQ(DocumentForm()->GetTabs()->GetSelection(), 0);
    EXPECT_EQ(LastDocumentTab, 0);
    EXPECT_TRUE(Control(1007)->IsShown());
    EXPECT_FALSE(Control(1028)->IsShown());
}

TEST_F(DokumentendateiFormTest, TheRenameButtonRenamesTheFileAfterTheTypedDesignation)
{
    Select(m_pRecord);
    // The record still says "Rechnung" here, so the new file name can come only from the typed
    // text. It keeps the extension: "Strom" gives "Strom.pdf".
    Type(1000, wxT("Strom"));
    wxCommandEvent click(wxEVT_BUTTON, 1005);
    click.SetEventObject(Control(1005));
    Control(1005)->GetEventHandler()->ProcessEvent(click);
    PumpFor(50);
    const std::filesystem::path post = std::filesystem::path(m_Folder.Path()) / "Archiv" / "Post";
    EXPECT_TRUE(std::filesystem::exists(post / "Strom.pdf"));
    // The file is moved, not copied. Disk, control and record are all checked, as the three must
    // keep the same name.
    EXPECT_FALSE(std::filesystem::exists(post / "Rechnung.pdf"));
    EXPECT_EQ(Text(1002), wxT("Strom.pdf"));
    EXPECT_EQ(m_pRecord->GetDateiname(), CString(L"Strom.pdf"));
}

TEST_F(DokumentendateiFormTest, TheRenameButtonRefusesABlankDesignationAndKeepsTheFileName)
{
    Select(m_pRecord);
    // Spaces alone count as empty. Taken as a name they would lead to a file called just ".pdf",
    // which is looked for below.
    Type(1000, wxT("   "));
    // Must be in place before the click, so that the message is recorded and no real box waits for
    // an answer.
    ScopedMessageBoxScript script;
    wxCommandEvent click(wxEVT_BUTTON, 1005);
    click.SetEventObject(Control(1005));
    Control(1005)->GetEventHandler()->ProcessEvent(click);
    PumpFor(50);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Fehler beim Umbenennen.\nDie Bezeichnung ist leer."));
    const std::filesystem::path post = std::filesystem::path(m_Folder.Path()) / "Archiv" / "Post";
    EXPECT_TRUE(std::filesystem::exists(post / "Rechnung.pdf"));
    EXPECT_FALSE(std::filesystem::exists(post / ".pdf"));
    EXPECT_EQ(Text(1002), wxT("Rechnung.pdf"));
    EXPECT_EQ(m_pRecord->GetDateiname(), CString(L"Rechnung.pdf"));
}

TEST_F(DokumentendateiFormTest, AReloadShowsAFileNameChangedElsewhereAndKeepsTypedText)
{
    Select(m_pRecord);
    Type(1000, wxT("Rechnung Mai"));
    // Changes the record behind the form's back, as another command would; the file on disk plays
    // no part in this test.
    m_pRecord->SetDateiname(L"Rechnung_2.pdf");
    NotifyViewsModified(m_pRecord);
    PumpFor(50);
    // The reload treats the two fields differently: the file name is taken from the record, while
    // the designation keeps what the user has typed and not yet stored.
    EXPECT_EQ(Text(1002), wxT("Rechnung_2.pdf"));
    EXPECT_EQ(Text(1000), wxT("Rechnung Mai"));
    // Selecting another entry commits the form. A form still holding "Rechnung.pdf" would now
    // overwrite the newer name.
    Select(m_pFolder);
    EXPECT_EQ(m_pRecord->GetDateiname(), CString(L"Rechnung_2.pdf")) << "the old name is never written back";
    EXPECT_EQ(m_pRecord->GetBezeichnung(), CString(L"Rechnung Mai"));
}

TEST_F(DokumentendateiFormTest, TheCommitWritesTheEditedValuesIntoTheRecord)
{
    Select(m_pRecord);
    Type(1000, wxT("Stromrechnung"));
    Type(1007, wxT("Strom;Mai"));
    Type(1021, wxT("überwiesen"));
    // Leaving the entry is the commit; there is no save button to press.
    Select(m_pFolder);
    EXPECT_EQ(m_pRecord->GetBezeichnung(), CString(L"Stromrechnung"));
    EXPECT_EQ(m_pRecord->GetKeywort(), CString(L"Strom;Mai"));
    EXPECT_EQ(m_pRecord->GetKommentar(), CString(L"überwiesen"));
    // A new designation alone does not rename the file. That takes the rename button.
    EXPECT_EQ(m_pRecord->GetDateiname(), CString(L"Rechnung.pdf"));
    EXPECT_TRUE(m_pDocument->IsModified());
}

TEST_F(DokumentendateiFormTest, DatumsangabeSetsTodayAndSwitchesTheDateControls)
{
    Select(m_pRecord);
    // Building and selecting the record may have set the flag already, so it is cleared to let the
    // click alone account for the change.
    m_pDocument->SetModifiedFlag(FALSE);
    ClickBox(1009);
    EXPECT_EQ(m_pRecord->GetDatumsangabe(), 1);
    EXPECT_TRUE(m_pDocument->IsModified());
    for (int nId : {1010, 1011, 1012, 1013})
        EXPECT_TRUE(Control(nId)->IsEnabled()) << nId;
    // The program's clock gives now.
    EXPECT_EQ(Text(1010), wxString(FormatDate(CurrentClockDate()).GetString()));
    // The stored date of 2 May 2024 gives way to today's when the box is turned on.
    EXPECT_NE(Text(1010), wxString(FormatDate(COleDateTime(2024, 5, 2, 0, 0, 0)).GetString()));
    // Turning the box off clears the flag and disables the four date and time controls again.
    ClickBox(1009);
    EXPECT_EQ(m_pRecord->GetDatumsangabe(), 0);
    for (int nId : {1010, 1011, 1012, 1013})
        EXPECT_FALSE(Control(nId)->IsEnabled()) << nId;
}

TEST_F(DokumentendateiFormTest, LoschenActsAtOnceAndMarksTheProjectModified)
{
    Select(m_pRecord);
    ChooseTab(3);
    // Cleared after the tab change, whose write-back could have marked the project modified too.
    m_pDocument->SetModifiedFlag(FALSE);
    ClickBox(1032);
    // Read straight after the click, with no tab change or new selection between that could have
    // stored the value.
    EXPECT_EQ(m_pRecord->GetLoschen(), 1);
    EXPECT_TRUE(m_pDocument->IsModified());
}

TEST_F(DokumentendateiFormTest, WithoutEditingTheEditsAreReadOnlyAndTheBoxesDisabled)
{
    Select(m_pRecord);
    DocumentForm()->SetEditable(0);
    // The edits turn read-only instead of disabled, which still lets a user select and copy their
    // text.
    for (int nId : {1000, 1002, 1007, 1010, 1012, 1015, 1018, 1021, 1023, 1030, 1035})
        EXPECT_FALSE(Control<wxTextCtrl>(nId)->IsEditable()) << nId;
    for (int nId : {1009, 1014, 1017, 1020, 1025, 1028, 1029, 1032, 1033, 1034})
        EXPECT_FALSE(Control(nId)->IsEnabled()) << nId;
    // The rename button is left out of the lock and stays usable.
    EXPECT_TRUE(Control(1005)->IsEnabled());
}

TEST_F(DokumentendateiFormTest, AWindowNarrowerThanTheLayoutIsLaidOutAtItsMinimum)
{
    Select(m_pRecord);
    CDokumentendatei_Dialog* pForm = DocumentForm();
    // Leaves at most 120 pixels for the form, which is less than its layout needs.
    m_pSplitter->SetSashPosition(m_pFrame->GetClientSize().x - 120);
    PumpFor(100);
    pForm->RecalcLayout();
    const RECT& occupied = pForm->GetLayout().GetGeometryRect();
    EXPECT_LT(pForm->GetClientSize().x, pForm->GetLayout().GetMinWidth(pForm));
    // The layout stops shrinking at its minimum width, so it is wider than the visible area and
    // the rest is reached by scrolling.
    EXPECT_EQ(occupied.right - occupied.left, pForm->GetLayout().GetMinWidth(pForm));
    // Start values the view cannot return for an unscrolled form, so the zeros below must come
    // from GetViewStart.
    int sx = -1;
    int sy = -1;
    pForm->GetViewStart(&sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 0);
}

TEST_F(DokumentendateiFormTest, AiValuesWithoutAValidDateChangeOnlyDesignationAndComment)
{
    Select(m_pRecord);
    COleDateTime unset;
    // Only the status marks the date as missing; ApplyAiValues has to test it rather than the
    // value.
    unset.SetStatus(COleDateTime::invalid);
    // Kept to show that an invalid date leaves the date text as it was.
    const wxString date = Text(1010);
    DocumentForm()->ApplyAiValues(L"Stromrechnung Mai", unset, L"vom Versorger");
    EXPECT_EQ(Text(1000), wxT("Stromrechnung Mai"));
    EXPECT_EQ(Text(1021), wxT("vom Versorger"));
    EXPECT_EQ(Text(1010), date);
    EXPECT_EQ(Control<CCheckBox>(1009)->GetCheck(), 0);
    EXPECT_EQ(m_pRecord->GetDatumsangabe(), 0);

    // With a valid date the same call also turns on the date box, fills the date and enables its
    // control.
    DocumentForm()->ApplyAiValues(L"Stromrechnung Mai", COleDateTime(2024, 6, 1, 0, 0, 0), L"vom Versorger");
    EXPECT_EQ(Control<CCheckBox>(1009)->GetCheck(), 1);
    EXPECT_EQ(m_pRecord->GetDatumsangabe(), 1) << "the enable update stores the flag";
    EXPECT_NE(Text(1010), date);
    EXPECT_TRUE(Control(1010)->IsEnabled());
    // The keywords are not among the values passed in and remain as they were.
    EXPECT_EQ(DocumentForm()->GetKeywordText(), CString(L"Strom"));
}

TEST_F(DokumentendateiFormTest, TheOpenFormIsFoundOnlyForItsOwnDocument)
{
    // Asked before anything is selected, so no document form is open yet.
    EXPECT_EQ(FindOpenDokumentendateiForm(m_pRecord), nullptr) << "no form";
    Select(m_pRecord);
    EXPECT_EQ(FindOpenDokumentendateiForm(m_pRecord), DocumentForm());
    // A form is open, but for another document. Returning it would let a caller change the wrong
    // one.
    EXPECT_EQ(FindOpenDokumentendateiForm(m_pOther), nullptr);
    // Now the tree shows a form of a different class, which the search must pass over instead of
    // treating it as a document form.
    Select(m_pArchive);
    ASSERT_NE(m_pTree->GetFormView(), nullptr);
    EXPECT_EQ(FindOpenDokumentendateiForm(m_pRecord), nullptr) << "another kind of entry";
}
} // namespace

namespace
{
TEST_F(DokumentendateiFormTest, AClickOnTheNumberHeaderSortsTheVersionsAsText)
{
    const std::filesystem::path post = std::filesystem::path(m_Folder.Path()) / "Archiv" / "Post";
    // A third version whose number has two digits; with one-digit numbers the order by text and
    // the order by number would be the same.
    CScratchFolder::Write((post / "Rechnung.pdf_0010").string(), "zehn");
    Select(m_pRecord);
    ChooseTab(2);
    auto* pVersions = Control<wxListCtrl>(1027);
    ASSERT_NE(pVersions, nullptr);
    ASSERT_EQ(pVersions->GetItemCount(), 3);
    // The suffix "_0010" is shown as 10, without its leading zeros.
    EXPECT_EQ(pVersions->GetItemText(2, 0), wxT("10")) << "filled in number order";
    EXPECT_EQ(pVersions->GetColumnCount(), 3);
    wxListItem column;
    // The mask selects what GetColumn fills in; without it the title would not be fetched.
    column.SetMask(wxLIST_MASK_TEXT);
    const wxString titles[] = {wxT("Nr"), wxT("Datum"), wxT("Dateigröße")};
    for (int i = 0; i < 3; ++i)
    {
        pVersions->GetColumn(i, column);
        EXPECT_EQ(column.GetText(), titles[i]) << i;
    }
    wxListEvent click(wxEVT_LIST_COL_CLICK, pVersions->GetId());
    click.SetEventObject(pVersions);
    // The column index is set on the event by hand, as no real header was clicked.
    click.m_col = 0;
    pVersions->GetEventHandler()->ProcessEvent(click);
    PumpFor(20);
    EXPECT_EQ(pVersions->GetItemText(0, 0), wxT("1"));
    // Compared as text "10" comes before "2", because the first characters decide and "1" is
    // smaller than "2".
    EXPECT_EQ(pVersions->GetItemText(1, 0), wxT("10"));
    EXPECT_EQ(pVersions->GetItemText(2, 0), wxT("2"));
}
} // namespace

namespace
{
TEST_F(DokumentendateiFormTest, TheNewVersionCommandRefreshesTheListOfTheFormThatShowsTheDocument)
{
    Select(m_pRecord);
    ChooseTab(2);
    auto* pVersions = Control<wxListCtrl>(1027);
    ASSERT_NE(pVersions, nullptr);
    ASSERT_EQ(pVersions->GetItemCount(), 2);
    const std::filesystem::path post = std::filesystem::path(m_Folder.Path()) / "Archiv" / "Post";
    // Added on disk after the list was filled, so the list cannot know of it without a refresh.
    CScratchFolder::Write((post / "Rechnung.pdf_0003").string(), "drei");
    // The call for the other document must not touch this form, though a new version is waiting to
    // be found.
    RefreshOpenFormVersionList(m_pOther);
    EXPECT_EQ(pVersions->GetItemCount(), 2) << "another document's versions";
    RefreshOpenFormVersionList(m_pRecord);
    ASSERT_EQ(pVersions->GetItemCount(), 3);
    EXPECT_EQ(pVersions->GetItemText(2, 0), wxT("3"));
    // The size of the new file: "drei" has four bytes.
    EXPECT_EQ(pVersions->GetItemText(2, 2), wxT("4"));
}
} // namespace

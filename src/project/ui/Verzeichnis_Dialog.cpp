/*
 * Creates the form's controls, spreads them over two tab pages and moves values between them and
 * the archive record. SetEntry picks the archive, LoadFromRecord copies it into the public
 * members, DoDataExchange carries members to controls or back, and StoreToRecord writes the
 * members that differ into the record. The folder picker and the three check boxes take a shorter
 * way and write into the archive at once. Create has to run before the first set-up, because
 * BuildLayout uses the controls and m_pFormTabs made there. Tab strip, page lists and stacked
 * layout must keep one page order: memo first, settings second.
 */
#include "project/ui/Verzeichnis_Dialog.h"

#include "foundation/system/desktop/FolderPicker.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "platform/wx/FrameworkExchanges.h"
#include "project/ArchiveFormTab.h"
#include "project/Verzeichnis.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/MemoEdit.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"
#include "ui/layout/StackedLayout.h"

#include <wx/choice.h>
#include <wx/notebook.h>

#include <filesystem>
#include <system_error>

namespace
{
constexpr UINT TitleStringId = 13015;
constexpr UINT BrowseTooltipId = 13012;
constexpr UINT DataTabStringId = 13013;
constexpr UINT SetupTabStringId = 13014;
constexpr UINT PickerTitleId = 19045;
// The base class keeps a reference to this variable, so it has to outlive the forms; static
// storage gives it that.
int g_verzeichnisFormSizing = 0;

// The directory as it stands, one trailing separator left out, not resolved.
bool DirectoryExists(CString path)
{
    // One trailing separator goes, so "D:\Akten\" is tested as "D:\Akten". The length test keeps a
    // lone "/" whole, which would otherwise become an empty path and count as missing.
    if (path.GetLength() > 1 && (path.Right(1) == L"/" || path.Right(1) == L"\\"))
        path = path.Left(path.GetLength() - 1);
    if (path.IsEmpty())
        return false;
    std::error_code error;
    // This overload answers false when the query fails instead of throwing, so a folder on an
    // unreachable drive counts as missing.
    return std::filesystem::exists(std::filesystem::path(path.GetString()), error);
}

// Makes an edit in two steps, object first and window second, and answers null when the window
// fails, so that Create can test several fields in one condition.
template <class TEdit> TEdit* MakeEdit(wxWindow* pForm, int nId)
{
    auto* pEdit = new TEdit; // a child of the form once created
    return CreateEditEx(*pEdit, CString(), pForm, nId) ? pEdit : nullptr;
}
} // namespace

CVerzeichnis_Dialog::CVerzeichnis_Dialog()
    : CRecordForm(TemplateId, TitleStringId, L"FormCVerzeichnis.htm", g_verzeichnisFormSizing)
{
}

CVerzeichnis_Dialog::~CVerzeichnis_Dialog() = default;

// Makes the form's window first, since the children need it as parent, and stops with false at the
// first check that fails. The tab switcher is built last, so after a failed first call m_pFormTabs
// is still empty and BuildLayout must not run.
bool CVerzeichnis_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeFormView::Create(pParent, id))
        return false;
    // The labels of the two head fields are not kept in members: BuildLayout finds them again by
    // the ids 1001 and 1002, which must match there.
    new CTransparentStatic(this, 1001, wxT("Bezeichnung")); // children of the form
    m_pNameEdit = MakeEdit<CNotifyChangeEdit>(this, NameEditId);
    new CTransparentStatic(this, 1002, wxT("Verzeichnis"));
    m_pDirectoryEdit = MakeEdit<CNotifyChangeEdit>(this, DirectoryEditId);
    m_pBrowseButton = new CMFCButton;
    if (!m_pNameEdit || !m_pDirectoryEdit || !m_pBrowseButton->Create(this, BrowseButtonId, wxT("Auswahl")))
        return false;
    m_pBrowseButton->SetTooltip(LoadResString(BrowseTooltipId));
    m_pBrowseButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BrowseDirectory(); });
    m_pTabs = CreateFormTabStrip(this, TabsId, {DataTabStringId, SetupTabStringId});
    m_pMemoEdit = new CMemoEdit;
    if (!m_pMemoEdit->Create(this, MemoEditId, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE))
        return false;
    // The labels of the settings page are held in locals because they are shown and hidden
    // together with their fields.
    auto* pFileNameLabel = new CTransparentStatic(this, 1008, wxT("Dateibezeichnung"));
    m_pFileNameEdit = MakeEdit<CNotifyChangeEdit>(this, FileNameEditId);
    auto* pDigitsLabel = new CTransparentStatic(this, 1010, wxT("Anzahl Stellen"));
    m_pDigitsEdit = MakeEdit<CNumEdit>(this, DigitsEditId);
    auto* pNextIdLabel = new CTransparentStatic(this, 1012, wxT("Nächste Id"));
    m_pNextIdEdit = MakeEdit<CNumEdit>(this, NextIdEditId);
    auto* pShortcutLabel = new CTransparentStatic(this, 1014, wxT("Schnelltaste-Strg"));
    m_pShortcutList = new wxChoice;
    if (!m_pFileNameEdit || !m_pDigitsEdit || !m_pNextIdEdit || !CreateDropDownList(*m_pShortcutList, this, ShortcutListId))
        return false;
    // A wxChoice takes lines only once its window exists, so this follows the creation check.
    FillShortcutList();
    m_pScanAtOnceBox = new CCheckBox(this, ScanAtOnceBoxId, wxT("sofort auf Dokumente untersuchen"));
    m_pSortFoldersBox = new CCheckBox(this, SortFoldersBoxId, wxT("Ordner alphabetisch sortieren"));
    m_pManualNamesBox = new CCheckBox(this, ManualNamesBoxId, wxT("Dateiname manuell vergeben"));
    // Check box events are command events and travel up to the parent, so one handler on the form
    // serves the three boxes and tells them apart by id. Each case pairs a box with its member and
    // its setter; a mixed-up pair would write one option into another.
    Bind(wxEVT_CHECKBOX,
         [this](wxCommandEvent& event)
         {
             switch (event.GetId())
             {
             case ScanAtOnceBoxId:
                 OnCheckBox(m_pScanAtOnceBox, m_nSofortUntersuchen, &CVerzeichnis::Setsofort_auf_Dokumente_untersuchen);
                 break;
             case SortFoldersBoxId:
                 OnCheckBox(m_pSortFoldersBox, m_nOrdnerSortieren, &CVerzeichnis::SetOrdner_alphabetisch_sortieren);
                 break;
             case ManualNamesBoxId:
                 OnCheckBox(m_pManualNamesBox, m_nDateinameManuell, &CVerzeichnis::SetDateiname_manuell_vergeben);
                 break;
             default:
                 event.Skip();
             }
         });
    const std::vector<wxWindow*> setupPage{pFileNameLabel,   m_pFileNameEdit, pDigitsLabel,     m_pDigitsEdit,
                                           pNextIdLabel,     m_pNextIdEdit,   pShortcutLabel,   m_pShortcutList,
                                           m_pScanAtOnceBox, m_pSortFoldersBox, m_pManualNamesBox};
    // Both pages start hidden; otherwise their controls would lie over each other until a page is
    // selected.
    m_pMemoEdit->Hide();
    for (wxWindow* pControl : setupPage)
        pControl->Hide();
    m_pFormTabs = std::make_unique<CFormTabs>(this, m_pTabs, [] { return GetArchiveFormTab(); },
                                              [](int nTab) { SetArchiveFormTab(nTab); });
    // Index 0 is the memo page and index 1 the settings page, as in the string ids given to the
    // tab strip. A new page control has to be entered here too, or it does not follow the choice
    // of tab.
    m_pFormTabs->SetPages({{m_pMemoEdit}, setupPage});
    return true;
}

// The position of a line is the value exchanged with m_nSchnelltaste: 0 is the empty line, 1 is
// "A", 3 is "C" and 26 is "Z". Another line at the front would shift the meaning of stored values.
void CVerzeichnis_Dialog::FillShortcutList()
{
    m_pShortcutList->Clear();
    m_pShortcutList->Append(wxEmptyString);
    for (wxChar letter = 'A'; letter <= 'Z'; ++letter)
        m_pShortcutList->Append(wxString(letter));
}

void CVerzeichnis_Dialog::SetEntry(CTreeEntry* pEntry)
{
    // An entry of another class, or null, leaves m_pArchive null. It is set before the base is
    // called, so whatever the base does with the entry already finds the new archive here.
    m_pArchive = dynamic_cast<CVerzeichnis*>(pEntry);
    CTreeFormView::SetEntry(pEntry);
}

void CVerzeichnis_Dialog::BuildLayout(CVerticalLayout& layout)
{
    SetWindowUiFont(this, m_pDigitsEdit, true);
    SetWindowUiFont(this, m_pNextIdEdit, true);
    auto* pGrid = new CGridLayout; // owned by the layout item
    // The numbers are smallest and largest width, then smallest and largest height: the label
    // stays at 140 by 20, while the edit beside it may grow from 140 to 9999 in width.
    pGrid->AddItem(new CLayoutWnd(FindWindow(1001), 140, 140, 20, 20));
    pGrid->AddItem(new CLayoutWnd(m_pNameEdit, 140, 9999, 20, 20));
    pGrid->NewRow();
    pGrid->AddItem(new CLayoutWnd(FindWindow(1002), 140, 140, 20, 20));
    pGrid->AddItem(new CLayoutWnd(m_pDirectoryEdit, 140, 999999, 18, 18));
    pGrid->AddItem(new CLayoutWnd(m_pBrowseButton, 80, 120, 20, 20));
    layout.AddItem(new CLayoutLayout(pGrid));
    layout.AddItem(new CLayoutSpace(16));

    CStackedLayout* pStack = NewTabStackLayout(m_pTabs);
    CVerticalLayout* pDataPage = NewTabPageLayout();
    // The memo alone gets a height range, 120 to 9999, so it can take up the spare room of its
    // page.
    pDataPage->AddItem(new CLayoutWnd(m_pMemoEdit, 140, 9999, 120, 9999));
    pStack->AddPage(new CLayoutLayout(pDataPage));
    CVerticalLayout* pSetupPage = NewTabPageLayout();
    auto* pSetupGrid = new CGridLayout; // owned by the layout item
    // Each row joins a label's id from Create with its field and the field's width range; equal
    // limits, as 60 and 60 for the two number fields, fix the width.
    const struct
    {
        int nLabel;
        wxWindow* pField;
        int nMinWidth, nMaxWidth;
    } rows[] = {{1008, m_pFileNameEdit, 140, 9999}, {1010, m_pDigitsEdit, 60, 60},
                {1012, m_pNextIdEdit, 60, 60},      {1014, m_pShortcutList, 140, 9999}};
    for (const auto& row : rows)
    {
        pSetupGrid->AddItem(new CLayoutWnd(FindWindow(row.nLabel), 140, 140, 20, 20));
        pSetupGrid->AddItem(new CLayoutWnd(row.pField, row.nMinWidth, row.nMaxWidth, 20, 20));
        pSetupGrid->NewRow();
    }
    // A box carries its own text, so it stands alone in its row, in the column of the labels.
    for (CCheckBox* pBox : {m_pScanAtOnceBox, m_pSortFoldersBox, m_pManualNamesBox})
    {
        pSetupGrid->AddItem(new CLayoutWnd(pBox, 140, 9999, 20, 20));
        pSetupGrid->NewRow();
    }
    pSetupPage->AddItem(new CLayoutLayout(pSetupGrid));
    pStack->AddPage(new CLayoutLayout(pSetupPage));
    layout.AddItem(new CLayoutLayout(pStack));
    // Create left the controls of both pages hidden, so one page has to be selected before the
    // form is usable. The form starts on the memo page: 0 is passed, not the remembered tab.
    m_pFormTabs->Select(0);
}

void CVerzeichnis_Dialog::AfterInitialUpdate()
{
    // The path cannot be typed; it enters the field through BrowseDirectory or from the record.
    m_pDirectoryEdit->Enable(false);
    if (IsValidPtr(m_pArchive))
    {
        // An archive whose directory exists keeps it, so the button is disabled. When the folder
        // is gone or none is set, the button stays enabled and another one can be chosen.
        if (DirectoryExists(m_pArchive->Get_Verzeichnis()))
            m_pBrowseButton->Enable(false);
        // CallAfter puts the picker off until the event loop runs again, so the modal dialog does
        // not open in the middle of the set-up.
        if (m_pArchive->Get_Verzeichnis().IsEmpty())
            CallAfter(&CVerzeichnis_Dialog::BrowseDirectory);
    }
}

void CVerzeichnis_Dialog::BrowseDirectory()
{
    CString chosen;
    // Cancelling leaves the fields, the archive and the document as they were.
    if (!GetFolderPicker().PickFolder(LoadResString(PickerTitleId), CString(), chosen))
        return;
    m_pDirectoryEdit->SetValue(chosen);
    // An empty name takes the whole path as a proposal; a name already entered stays. Only the
    // field is filled here, the archive's name is not set in this method.
    if (m_pNameEdit->GetValue().IsEmpty())
        m_pNameEdit->SetValue(chosen);
    if (!IsValidPtr(m_pArchive))
        return;
    m_pArchive->Set_Verzeichnis(chosen);
    // The member follows the record, so a later StoreToRecord finds no difference and cannot put
    // the previous directory back.
    m_Verzeichnis = chosen;
    MarkDocumentModified();
    // The archive's items are refilled from the new directory, never inserted twice.
    CTreeEntry::CollapseAndRefreshTreeItem(m_pArchive);
}

// Serves the three options through a pointer to the archive's setter. Without a valid archive
// neither the member nor the document changes.
void CVerzeichnis_Dialog::OnCheckBox(CCheckBox* pBox, int& value, void (CVerzeichnis::*setter)(int))
{
    if (!IsValidPtr(m_pArchive))
        return;
    // Any state other than 1 is stored as 0. Member and archive get the same value, so
    // StoreToRecord has nothing left to write for this option.
    value = pBox->GetCheck() == 1 ? 1 : 0;
    (m_pArchive->*setter)(value);
    MarkDocumentModified();
    NotifyViewsModified(m_pArchive);
}

// Uses m_pArchive without a test of its own: callers check it with IsValidPtr first. An archive
// without a root document marks nothing.
void CVerzeichnis_Dialog::MarkDocumentModified()
{
    if (CTreeDocument* pDocument = m_pArchive->GetRootDocument())
        pDocument->SetModifiedFlag(TRUE);
}

// Fills the members only; the controls get the values through DoDataExchange. Without a valid
// archive the members keep what they held.
void CVerzeichnis_Dialog::LoadFromRecord()
{
    if (!IsValidPtr(m_pArchive))
        return;
    m_Bezeichnung = m_pArchive->GetBezeichnung();
    m_Verzeichnis = m_pArchive->Get_Verzeichnis();
    m_Memo = m_pArchive->GetMemo();
    m_Dateibezeichnung = m_pArchive->GetDateibezeichnung();
    m_nAnzahlStellen = m_pArchive->GetAnzahl_Stellen();
    m_nNachsteId = m_pArchive->Getnachste_ID();
    m_nSchnelltaste = m_pArchive->GetSchnelltaste_Strg_();
    m_nSofortUntersuchen = m_pArchive->Getsofort_auf_Dokumente_untersuchen();
    m_nOrdnerSortieren = m_pArchive->GetOrdner_alphabetisch_sortieren();
    m_nDateinameManuell = m_pArchive->GetDateiname_manuell_vergeben();
}

// Compares field by field, so storing an untouched form marks no change. With 4 digits in the
// record and 5 in the member, the change is marked and SetAnzahl_Stellen(5) called; with 4 in
// both, neither happens.
void CVerzeichnis_Dialog::StoreToRecord()
{
    if (!IsValidPtr(m_pArchive))
        return;
    CVerzeichnis* p = m_pArchive;
    StoreIfChanged(p->GetBezeichnung(), m_Bezeichnung, [p](const CString& v) { p->SetBezeichnung(v); });
    StoreIfChanged(p->Get_Verzeichnis(), m_Verzeichnis, [p](const CString& v) { p->Set_Verzeichnis(v); });
    StoreIfChanged(p->GetMemo(), m_Memo, [p](const CString& v) { p->SetMemo(v); });
    StoreIfChanged(p->GetDateibezeichnung(), m_Dateibezeichnung, [p](const CString& v) { p->SetDateibezeichnung(v); });
    StoreIfChanged(p->GetAnzahl_Stellen(), m_nAnzahlStellen, [p](int v) { p->SetAnzahl_Stellen(v); });
    StoreIfChanged(p->Getnachste_ID(), m_nNachsteId, [p](int v) { p->Setnachste_ID(v); });
    StoreIfChanged(p->GetSchnelltaste_Strg_(), m_nSchnelltaste, [p](int v) { p->SetSchnelltaste_Strg_(v); });
    StoreIfChanged(p->Getsofort_auf_Dokumente_untersuchen(), m_nSofortUntersuchen,
          [p](int v) { p->Setsofort_auf_Dokumente_untersuchen(v); });
    StoreIfChanged(p->GetOrdner_alphabetisch_sortieren(), m_nOrdnerSortieren,
          [p](int v) { p->SetOrdner_alphabetisch_sortieren(v); });
    StoreIfChanged(p->GetDateiname_manuell_vergeben(), m_nDateinameManuell, [p](int v) { p->SetDateiname_manuell_vergeben(v); });
}

// Edits are switched through their own SetEditable, the list and the boxes through Enable. The
// browse button is left out; its state comes from AfterInitialUpdate.
void CVerzeichnis_Dialog::SetEditable(int bEditable)
{
    // The braced list needs one element type, hence the casts of the memo and number edits to
    // their base class. The second loop names its list type instead, which lets the pointers
    // convert by themselves.
    for (CNotifyChangeEdit* pEdit : {m_pNameEdit, m_pDirectoryEdit, static_cast<CNotifyChangeEdit*>(m_pMemoEdit),
                                     m_pFileNameEdit, static_cast<CNotifyChangeEdit*>(m_pDigitsEdit),
                                     static_cast<CNotifyChangeEdit*>(m_pNextIdEdit)})
        pEdit->SetEditable(bEditable != 0);
    for (wxWindow* pControl : std::initializer_list<wxWindow*>{m_pShortcutList, m_pScanAtOnceBox, m_pSortFoldersBox, m_pManualNamesBox})
        pControl->Enable(bEditable != 0);
}

// Ties each control id to its member; the direction, into the controls or out of them, comes with
// pDX. A new field needs a line here as well as in LoadFromRecord and StoreToRecord, or its input
// does not reach the archive.
void CVerzeichnis_Dialog::DoDataExchange(CDataExchange* pDX)
{
    GuardedExchange(
        [&]
        {
            DDX_TextIfEmpty(pDX, NameEditId, m_Bezeichnung);
            DDX_TextIfEmpty(pDX, DirectoryEditId, m_Verzeichnis);
            DDX_TextIfEmpty(pDX, MemoEditId, m_Memo);
            DDX_TextIfEmpty(pDX, FileNameEditId, m_Dateibezeichnung);
            DDX_Text(pDX, DigitsEditId, m_nAnzahlStellen);
            DDX_Text(pDX, NextIdEditId, m_nNachsteId);
            DDX_CBIndex(pDX, ShortcutListId, m_nSchnelltaste);
            DDX_Check(pDX, ScanAtOnceBoxId, m_nSofortUntersuchen);
            DDX_Check(pDX, SortFoldersBoxId, m_nOrdnerSortieren);
            DDX_Check(pDX, ManualNamesBoxId, m_nDateinameManuell);
        });
}

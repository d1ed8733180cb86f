/*
 * Builds a three-tab form for a folder and moves its values between record, member variables and
 * controls. Create makes the controls, binds their handlers and sets up the tabs; BuildLayout then
 * arranges what it finds in m_pControls, and AfterInitialUpdate sets the states that depend on
 * loaded values. Loading runs through LoadFromRecord and then DoDataExchange; storing goes the
 * opposite way and ends in StoreToRecord. The boxes that depend on "Erfassen mit..." are refreshed
 * from several methods, since loading, editability and layout all bear on them.
 */
#include "folders/ui/Ordner_Dialog.h"

#include "folders/FolderHelpers.h"
#include "folders/Ordner.h"
#include "folders/OrdnerFormTab.h"
#include "folders/ui/Ordner_DialogControls.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/wx/FrameworkExchanges.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/MemoEdit.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/image/StaticBitmap.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"
#include "ui/layout/StackedLayout.h"

#include <wx/choice.h>
#include <wx/notebook.h>

namespace
{
constexpr UINT TitleStringId = 12047;
constexpr UINT DataTabStringId = 12044;
constexpr UINT StoreTabStringId = 12045;
constexpr UINT DisplayTabStringId = 12046;
constexpr UINT BrowseTooltipId = 12040;
constexpr UINT RenameTooltipId = 12041;
constexpr UINT ExplorerTooltipId = 12042;
constexpr UINT CreateTooltipId = 12043;
constexpr UINT WarningImageId = 12012;
// The colour numbers 0 to 3 of the folder, in the list's order.
constexpr UINT ColourStringIds[] = {12002, 12003, 12004, 12001};
int g_ordnerFormSizing = 0;

// Makes one edit of the wanted class with an empty text. Failure comes back as null and is not
// reported here; CreateControls tests for it at its end.
template <class TEdit> TEdit* MakeEdit(wxWindow* pForm, int nId)
{
    auto* pEdit = new TEdit; // a child of the form once created
    return CreateEditEx(*pEdit, CString(), pForm, nId) ? pEdit : nullptr;
}

// Returns null on failure, after deleting the button: a window whose Create failed has no parent
// that would delete it later. The tooltip is set only once the button exists.
CMFCButton* MakeButton(wxWindow* pForm, int nId, const wxString& text, UINT nTooltipId)
{
    auto* pButton = new CMFCButton; // a child of the form once created
    if (!pButton->Create(pForm, nId, text))
    {
        delete pButton;
        return nullptr;
    }
    pButton->SetTooltip(LoadResString(nTooltipId));
    return pButton;
}

// Wraps a control with its size limits. Equal limits fix a size, so 80, 80, 20, 20 stays 80 by 20,
// while 140, 9999, 20, 20 stretches sideways only.
CLayoutWnd* Item(wxWindow* pControl, int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight)
{
    return new CLayoutWnd(pControl, nMinWidth, nMaxWidth, nMinHeight, nMaxHeight); // the layout's
}
} // namespace

// Allocates the Controls structure at once, but its pointers get their windows only in
// CreateControls.
COrdner_Dialog::COrdner_Dialog()
    : CRecordForm(TemplateId, TitleStringId, L"FormCOrdner.htm", g_ordnerFormSizing),
      m_pControls(std::make_unique<Controls>())
{
    // Before each layout pass the boxes that follow "Erfassen mit..." are set.
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             UpdateErfassenDependents();
             // Without Skip the size event would end here and the base's own handling of it would
             // not run.
             event.Skip();
         });
}

// Defined in this file because the unique_ptr to Controls needs the complete type to delete it,
// and the header only declares that type.
COrdner_Dialog::~COrdner_Dialog()
{
    // A pending directory step must not run over a form that is gone.
    RemoveJobByName(DirectoryStepJobName);
}

bool COrdner_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeFormView::Create(pParent, id))
        return false;
    // A failure leaves before any handler is bound, so the code after this point can use the
    // control pointers without testing each one.
    if (!CreateControls())
        return false;
    const Controls& c = *m_pControls;
    // The list needs its entries before the first data exchange, since DDX_CBIndex selects by
    // position.
    FillColourList();
    BindHandlers();
    // These three lists tell the tab controller which controls belong to which page. Controls
    // outside them, such as the name edit and the warning line, do not depend on the tab. A
    // control added to a page belongs both in its list here and on the same page in BuildLayout;
    // missing here, it would stay visible on the other tabs.
    const std::vector<wxWindow*> dataPage{c.pCurrentBox, c.pMarkedBox, c.pMemoEdit, c.pMemoLabel};
    const std::vector<wxWindow*> storePage{
        c.pFileNameEdit, c.pFileNameLabel,  c.pDigitsEdit,  c.pDigitsLabel,    c.pNextIdEdit,
        c.pNextIdLabel,  c.pCaptureWithBox, c.pScanDateBox, c.pInsertAtTopBox, c.pManualNamesBox};
    const std::vector<wxWindow*> displayPage{c.pSortFoldersBox, c.pNotSearchedBox, c.pColourList,
                                             c.pColourLabel};
    // The pages share one area, so their controls start hidden and do not lie over each other
    // before a tab is selected.
    for (const auto* pPage : {&dataPage, &storePage, &displayPage})
        for (wxWindow* pControl : *pPage)
            pControl->Hide();
    // The chosen tab is read and written through functions outside the form, so it is not lost
    // when this form goes.
    m_pFormTabs = std::make_unique<CFormTabs>(
        this, m_pTabs, [] { return GetOrdnerFormTab(); }, [](int nTab) { SetOrdnerFormTab(nTab); });
    // Page order equals the order of the tab strings in CreateControls: 0 data, 1 storing, 2
    // display.
    m_pFormTabs->SetPages({dataPage, storePage, displayPage});
    return true;
}

// Goes on after a failed creation and judges the result once at the end. The order of the lines
// matters beyond the tab strip: wxWidgets moves the focus with the Tab key in the order in which
// the children were created, so moving a line changes the keyboard path through the form.
bool COrdner_Dialog::CreateControls()
{
    Controls& c = *m_pControls;
    // Children of the form.
    c.pNameLabel = new CTransparentStatic(this, NameLabelId, wxT("Bezeichner"));
    c.pNameEdit = MakeEdit<CNotifyChangeEdit>(this, NameEditId);
    c.pDirectoryLabel = new CTransparentStatic(this, DirectoryLabelId, wxT("Verzeichnis:"));
    c.pDirectoryEdit = MakeEdit<CNotifyChangeEdit>(this, DirectoryEditId);
    c.pBrowseButton = MakeButton(this, BrowseButtonId, wxT("..."), BrowseTooltipId);
    c.pScanAtOnceBox = new CCheckBox(this, ScanAtOnceBoxId, wxT("sofort auf Dokumente untersuchen"));
    c.pPfadLabel = new CTransparentStatic(this, PfadLabelId, wxT("Pfad"));
    c.pPfadEdit = MakeEdit<CNotifyChangeEdit>(this, PfadEditId);
    c.pRenameButton = MakeButton(this, RenameButtonId, wxT("Umbennen"), RenameTooltipId);
    c.pPfadExistsLabel = new CTransparentStatic(this, PfadExistsLabelId, wxT("Pfad existiert "));
    c.pExplorerButton = MakeButton(this, ExplorerButtonId, wxT("Im Explorer anzeigen"), ExplorerTooltipId);
    c.pPfadMissingLabel = new CTransparentStatic(this, PfadMissingLabelId, wxT("Pfad existiert nicht."));
    c.pCreateButton = MakeButton(this, CreateButtonId, wxT("Erstellen"), CreateTooltipId);
    c.pWarningBitmap = new CStaticBitmap(this, WarningBitmapId);
    c.pWarningBitmap->SetImageId(WarningImageId);
    c.pWarningLabel =
        new CTransparentStatic(this, WarningLabelId, wxT("Es existiert bereits ein Ordner für diesen Pfad."));
    // The tab strip before the pages' controls, so that they lie above it.
    m_pTabs = CreateFormTabStrip(this, TabsId, {DataTabStringId, StoreTabStringId, DisplayTabStringId});
    c.pCurrentBox = new CCheckBox(this, CurrentBoxId, wxT("aktuell"));
    c.pMarkedBox = new CCheckBox(this, MarkedBoxId, wxT("markiert"));
    c.pMemoLabel = new CTransparentStatic(this, MemoLabelId, wxT("Memo"));
    c.pMemoEdit = new CMemoEdit;
    // The memo has its own Create with the multiline style and so does not go through MakeEdit.
    // Setting the pointer to null lets the final test see the failure.
    if (!c.pMemoEdit->Create(this, MemoEditId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE))
        c.pMemoEdit = nullptr;
    c.pFileNameLabel = new CTransparentStatic(this, FileNameLabelId, wxT("Dateibezeichnung"));
    c.pFileNameEdit = MakeEdit<CNotifyChangeEdit>(this, FileNameEditId);
    c.pDigitsLabel = new CTransparentStatic(this, DigitsLabelId, wxT("Anzahl Stellen"));
    c.pDigitsEdit = MakeEdit<CNumEdit>(this, DigitsEditId);
    c.pNextIdLabel = new CTransparentStatic(this, NextIdLabelId, wxT("nächste ID"));
    c.pNextIdEdit = MakeEdit<CNumEdit>(this, NextIdEditId);
    c.pCaptureWithBox = new CCheckBox(this, CaptureWithBoxId, wxT("Erfassen mit..."));
    c.pScanDateBox = new CCheckBox(this, ScanDateBoxId, wxT("Scan-Datum übernehmen"));
    c.pInsertAtTopBox = new CCheckBox(this, InsertAtTopBoxId, wxT("oben einfügen"));
    c.pManualNamesBox = new CCheckBox(this, ManualNamesBoxId, wxT("Dateiname manuell vergeben"));
    c.pSortFoldersBox = new CCheckBox(this, SortFoldersBoxId, wxT("Ordner alphabetisch sortieren"));
    c.pNotSearchedBox = new CCheckBox(this, NotSearchedBoxId, wxT("Nicht bei der Suche einbeziehen"));
    c.pColourLabel = new CTransparentStatic(this, ColourLabelId, wxT("Farbe"));
    c.pColourList = new wxChoice;
    if (!CreateDropDownList(*c.pColourList, this, ColourListId))
    {
        // The list never became a child of the form, so it is deleted by hand; clearing the
        // pointer makes the final test fail and leaves no dangling address in Controls.
        delete c.pColourList;
        c.pColourList = nullptr;
    }
    // Only the pointers that can be null are tested. Labels, check boxes and the bitmap come
    // straight from a new expression, which does not return null.
    return c.pNameEdit && c.pDirectoryEdit && c.pPfadEdit && c.pMemoEdit && c.pFileNameEdit &&
           c.pDigitsEdit && c.pNextIdEdit && c.pBrowseButton && c.pRenameButton && c.pExplorerButton &&
           c.pCreateButton && c.pColourList;
}

// Connects the controls with the form's methods. It dereferences the pointers untested and
// therefore has to run after CreateControls has returned true. The lambdas capture the form, which
// its child windows do not outlive.
void COrdner_Dialog::BindHandlers()
{
    Controls& c = *m_pControls;
    c.pNameEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeBezeichner(); });
    c.pPfadEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangePfad(); });
    c.pDirectoryEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeVerzeichnis(); });
    c.pDirectoryEdit->Bind(wxEVT_KILL_FOCUS,
                           [this](wxFocusEvent& event)
                           {
                               // wxWidgets expects focus events to be skipped, because the native
                               // edit has to see the loss of focus too.
                               event.Skip();
                               // Leaving the edit does not wait for the typing pause; the
                               // directory step runs straight away.
                               RunDirectoryStep();
                           });
    c.pBrowseButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseVerzeichnis(); });
    c.pRenameButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); });
    c.pExplorerButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnShowInExplorer(); });
    // "Erstellen" is never shown and does nothing.
    c.pCreateButton->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {});
    // Check box events are command events and rise from the box to its parent, so one binding on
    // the form serves all the boxes and the id tells them apart. "Erfassen mit..." has its own
    // handler because two other boxes depend on it.
    Bind(wxEVT_CHECKBOX,
         [this](wxCommandEvent& event)
         {
             if (event.GetId() == CaptureWithBoxId)
                 OnErfassenMit();
             else
                 OnCheckBox(event.GetId());
         });
}

void COrdner_Dialog::FillColourList()
{
    wxChoice* pList = m_pControls->pColourList;
    // Emptying the list first lets the method be called again without doubling the entries.
    pList->Clear();
    // The position in the list is the colour number that DoDataExchange moves: number 0 shows
    // string 12002 and number 3 shows string 12001. Reordering the ids would give stored folders
    // other colour names.
    for (UINT nString : ColourStringIds)
        pList->Append(wxString(LoadResString(nString).GetString()));
}

void COrdner_Dialog::SetEntry(CTreeEntry* pEntry)
{
    // Becomes null when the entry is not a COrdner. It is set before the base call, so whatever
    // the base does with the entry already finds the new folder.
    m_pFolder = dynamic_cast<COrdner*>(pEntry);
    CTreeFormView::SetEntry(pEntry);
}

// Arranges the existing controls from top to bottom: name, directory, path status, tabs. It
// creates only layout objects, no windows, and reads m_pTabs and m_pFormTabs, so Create must have
// succeeded before.
void COrdner_Dialog::BuildLayout(CVerticalLayout& layout)
{
    Controls& c = *m_pControls;
    for (wxWindow* pFixed : std::initializer_list<wxWindow*>{c.pDirectoryEdit, c.pDigitsEdit, c.pNextIdEdit})
        SetWindowUiFont(this, pFixed, true);

    auto* pNameGrid = new CGridLayout; // each layout is owned by the item that holds it
    pNameGrid->AddItem(Item(c.pNameLabel, 80, 80, 20, 20));
    pNameGrid->AddItem(Item(c.pNameEdit, 140, 9999, 20, 20));
    layout.AddItem(new CLayoutLayout(pNameGrid));

    // Two pages share this place: the first has the full directory with its picker, the second the
    // directory name with the rename button. ShowDirectoryControls picks the one that suits the
    // folder.
    auto* pDirectoryStack = new CStackedLayout;
    pDirectoryStack->SetMargins(0, 0, 16, 0);
    auto* pTopGrid = new CGridLayout;
    pTopGrid->AddItem(Item(c.pDirectoryLabel, 80, 80, 20, 20));
    auto* pDirectoryRow = new CHorizontalLayout;
    pDirectoryRow->AddItem(Item(c.pDirectoryEdit, 140, 9999, 20, 20));
    pDirectoryRow->AddItem(Item(c.pBrowseButton, 18, 24, 18, 18));
    pTopGrid->AddItem(new CLayoutLayout(pDirectoryRow));
    pTopGrid->NewRow();
    pTopGrid->AddItem(Item(c.pScanAtOnceBox, 140, 9999, 20, 20));
    pDirectoryStack->AddPage(new CLayoutLayout(pTopGrid));
    auto* pSubGrid = new CGridLayout;
    pSubGrid->AddItem(Item(c.pPfadLabel, 80, 80, 20, 20));
    auto* pPfadRow = new CHorizontalLayout;
    pPfadRow->AddItem(Item(c.pPfadEdit, 80, 300, 20, 20));
    pPfadRow->AddItem(Item(c.pRenameButton, 80, 100, 20, 20));
    // Takes the spare width of the row once the edit has reached 300 and the button 100, so both
    // stay at the left.
    pPfadRow->AddItem(new CLayoutStretch);
    pSubGrid->AddItem(new CLayoutLayout(pPfadRow));
    pDirectoryStack->AddPage(new CLayoutLayout(pSubGrid));
    layout.AddItem(new CLayoutLayout(pDirectoryStack));

    // The three pages added here are alternatives for one place: the path exists, it does not
    // exist, or another folder already has it. Their controls are in none of the tab lists, so the
    // status does not depend on the selected tab.
    auto* pStatusStack = new CStackedLayout;
    pStatusStack->SetMargins(0, 0, 16, 0);
    auto* pExistsPage = new CVerticalLayout;
    pExistsPage->AddItem(Item(c.pPfadExistsLabel, 80, 100, 20, 20));
    auto* pExplorerRow = new CHorizontalLayout;
    pExplorerRow->AddItem(Item(c.pExplorerButton, 80, 120, 24, 24));
    pExplorerRow->AddItem(new CLayoutStretch);
    pExistsPage->AddItem(new CLayoutLayout(pExplorerRow));
    pStatusStack->AddPage(new CLayoutLayout(pExistsPage));
    auto* pMissingPage = new CVerticalLayout;
    pMissingPage->AddItem(Item(c.pPfadMissingLabel, 80, 100, 20, 20));
    pMissingPage->AddItem(Item(c.pCreateButton, 80, 120, 20, 20));
    pStatusStack->AddPage(new CLayoutLayout(pMissingPage));
    auto* pWarningPage = new CVerticalLayout;
    pWarningPage->SetMargins(16, 0, 0, 0);
    auto* pWarningRow = new CHorizontalLayout;
    pWarningRow->AddItem(Item(c.pWarningBitmap, 16, 16, 16, 16));
    pWarningRow->AddItem(new CLayoutSpace(12));
    pWarningRow->AddItem(Item(c.pWarningLabel, 80, 100, 20, 20));
    pWarningPage->AddItem(new CLayoutLayout(pWarningRow));
    pStatusStack->AddPage(new CLayoutLayout(pWarningPage));
    layout.AddItem(new CLayoutLayout(pStatusStack));
    layout.AddItem(new CLayoutSpace(16));

    // The pages below must be added in the order used for SetPages and for the tab strings, or a
    // tab would lay out the controls of another one.
    CStackedLayout* pTabStack = NewTabStackLayout(m_pTabs);
    CVerticalLayout* pDataPage = NewTabPageLayout();
    pDataPage->AddItem(Item(c.pCurrentBox, 80, 500, 20, 20));
    pDataPage->AddItem(Item(c.pMarkedBox, 80, 500, 20, 20));
    pDataPage->AddItem(Item(c.pMemoLabel, 80, 100, 20, 20));
    pDataPage->AddItem(Item(c.pMemoEdit, 140, 9999, 120, 9999));
    pTabStack->AddPage(new CLayoutLayout(pDataPage));
    CVerticalLayout* pStorePage = NewTabPageLayout();
    auto* pNumberingGrid = new CGridLayout;
    // One row per field keeps the columns aligned: labels are fixed at 140, the file name grows
    // from 140 up to 9999, and the two number fields stay at 60.
    const struct
    {
        wxWindow* pLabel;
        wxWindow* pField;
        int nMinWidth, nMaxWidth;
    } rows[] = {{c.pFileNameLabel, c.pFileNameEdit, 140, 9999},
                {c.pDigitsLabel, c.pDigitsEdit, 60, 60},
                {c.pNextIdLabel, c.pNextIdEdit, 60, 60}};
    for (const auto& row : rows)
    {
        pNumberingGrid->AddItem(Item(row.pLabel, 140, 140, 20, 20));
        pNumberingGrid->AddItem(Item(row.pField, row.nMinWidth, row.nMaxWidth, 20, 20));
        pNumberingGrid->NewRow();
    }
    pStorePage->AddItem(new CLayoutLayout(pNumberingGrid));
    pStorePage->AddItem(Item(c.pCaptureWithBox, 80, 500, 20, 20));
    // The two boxes governed by "Erfassen mit..." get a layout of their own directly below it.
    auto* pCaptureDependents = new CVerticalLayout;
    pCaptureDependents->AddItem(Item(c.pScanDateBox, 80, 500, 20, 20));
    pCaptureDependents->AddItem(Item(c.pInsertAtTopBox, 80, 500, 20, 20));
    pStorePage->AddItem(new CLayoutLayout(pCaptureDependents));
    pStorePage->AddItem(Item(c.pManualNamesBox, 80, 500, 20, 20));
    pTabStack->AddPage(new CLayoutLayout(pStorePage));
    CVerticalLayout* pDisplayPage = NewTabPageLayout();
    pDisplayPage->AddItem(Item(c.pSortFoldersBox, 80, 500, 20, 20));
    pDisplayPage->AddItem(Item(c.pNotSearchedBox, 80, 500, 20, 20));
    pDisplayPage->AddItem(Item(c.pColourLabel, 80, 100, 20, 20));
    pDisplayPage->AddItem(Item(c.pColourList, 140, 9999, 20, 20));
    pTabStack->AddPage(new CLayoutLayout(pDisplayPage));
    layout.AddItem(new CLayoutLayout(pTabStack));

    // Comes last, when all pages are in the stack; each run of BuildLayout therefore ends on the
    // data tab, whichever tab was chosen before.
    m_pFormTabs->Select(0);
}

// Works on the member values, so the record must have been loaded before this runs.
void COrdner_Dialog::AfterInitialUpdate()
{
    ShowDirectoryControls();
    ShowPathStatus();
    // Taken once from the loaded name. A test made while the user types would find the name filled
    // after the first letter, and it would stop following the designation.
    m_bPfadWasEmpty = m_Pfad.IsEmpty();
    // The loaded directory counts as handled, so just entering and leaving the edit does not read
    // it again.
    m_HandledDirectory = m_Verzeichnis;
    UpdateRenameButton();
    UpdateErfassenDependents();
}

void COrdner_Dialog::RecalcLayout()
{
    // A layout requested directly brings no size event, so the handler bound in the constructor
    // would not cover it. The boxes are set before the base arranges the controls.
    UpdateErfassenDependents();
    CRecordForm::RecalcLayout();
}

void COrdner_Dialog::LoadFromRecord()
{
    // When the check fails, the member values stay as they were and nothing is read through the
    // pointer.
    if (!IsValidPtr(m_pFolder))
        return;
    COrdner* p = m_pFolder;
    m_Bezeichner = p->GetBezeichner();
    m_Verzeichnis = p->Get_Verzeichnis();
    m_nSofortUntersuchen = p->Getsofort_auf_Dokumente_untersuchen();
    m_Pfad = p->GetPfad();
    m_nAktuell = p->Getaktuell();
    m_nMarkiert = p->Getmarkiert();
    m_Memo = p->GetMemo();
    m_Dateibezeichnung = p->GetDateibezeichnung();
    m_nAnzahlStellen = p->GetAnzahl_Stellen();
    m_nNachsteId = p->Getnachste_ID();
    m_nErfassenMit = p->GetErfassen_mit___();
    m_nScanDatum = p->GetScan_Datum_ubernehmen();
    m_nObenEinfugen = p->Getoben_einfugen();
    m_nDateinameManuell = p->GetDateiname_manuell_vergeben();
    m_nOrdnerSortieren = p->GetOrdner_alphabetisch_sortieren();
    m_nNichtSuchen = p->GetNicht_bei_der_Suche_einbeziehen();
    m_nFarbe = p->GetFarbe();
}

void COrdner_Dialog::StoreToRecord()
{
    if (!IsValidPtr(m_pFolder))
        return;
    COrdner* p = m_pFolder;
    StoreIfChanged(p->GetBezeichner(), m_Bezeichner, [p](const CString& v) { p->SetBezeichner(v); });
    // The getter's result is made a CString first, so that both values to compare have the same
    // type.
    StoreIfChanged(CString(p->Get_Verzeichnis()), m_Verzeichnis,
                   [p](const CString& v) { p->Set_Verzeichnis(v); });
    StoreIfChanged(p->Getsofort_auf_Dokumente_untersuchen(), m_nSofortUntersuchen,
                   [p](int v) { p->Setsofort_auf_Dokumente_untersuchen(v); });
    // The comparison takes the text as typed, but the folder receives what TypedDirectoryName
    // makes of it, so the stored name can differ from the one in the edit.
    StoreIfChanged(p->GetPfad(), m_Pfad, [p](const CString& v) { p->SetPfad(TypedDirectoryName(v)); });
    // The setter is passed as a lambda, which leaves it to StoreIfChanged whether the folder is
    // touched at all. A box that has already written its state into the folder brings an equal
    // value here.
    StoreIfChanged(p->Getaktuell(), m_nAktuell, [p](int v) { p->Setaktuell(v); });
    StoreIfChanged(p->Getmarkiert(), m_nMarkiert, [p](int v) { p->Setmarkiert(v); });
    StoreIfChanged(p->GetMemo(), m_Memo, [p](const CString& v) { p->SetMemo(v); });
    StoreIfChanged(p->GetDateibezeichnung(), m_Dateibezeichnung,
                   [p](const CString& v) { p->SetDateibezeichnung(v); });
    StoreIfChanged(p->GetAnzahl_Stellen(), m_nAnzahlStellen, [p](int v) { p->SetAnzahl_Stellen(v); });
    StoreIfChanged(p->Getnachste_ID(), m_nNachsteId, [p](int v) { p->Setnachste_ID(v); });
    StoreIfChanged(p->GetErfassen_mit___(), m_nErfassenMit, [p](int v) { p->SetErfassen_mit___(v); });
    StoreIfChanged(p->GetScan_Datum_ubernehmen(), m_nScanDatum,
                   [p](int v) { p->SetScan_Datum_ubernehmen(v); });
    StoreIfChanged(p->Getoben_einfugen(), m_nObenEinfugen, [p](int v) { p->Setoben_einfugen(v); });
    StoreIfChanged(p->GetDateiname_manuell_vergeben(), m_nDateinameManuell,
                   [p](int v) { p->SetDateiname_manuell_vergeben(v); });
    StoreIfChanged(p->GetOrdner_alphabetisch_sortieren(), m_nOrdnerSortieren,
                   [p](int v) { p->SetOrdner_alphabetisch_sortieren(v); });
    StoreIfChanged(p->GetNicht_bei_der_Suche_einbeziehen(), m_nNichtSuchen,
                   [p](int v) { p->SetNicht_bei_der_Suche_einbeziehen(v); });
    StoreIfChanged(p->GetFarbe(), m_nFarbe, [p](int v) { p->SetFarbe(v); });
}

void COrdner_Dialog::SetEditable(int bEditable)
{
    m_bEditable = bEditable != 0;
    const Controls& c = *m_pControls;
    // Edits are switched to read-only, whereas the boxes and the colour list further down are
    // disabled, because those have no read-only state. The buttons are in neither list.
    for (CNotifyChangeEdit* pEdit :
         {c.pNameEdit, c.pDirectoryEdit, c.pPfadEdit, static_cast<CNotifyChangeEdit*>(c.pMemoEdit),
          c.pFileNameEdit, static_cast<CNotifyChangeEdit*>(c.pDigitsEdit),
          static_cast<CNotifyChangeEdit*>(c.pNextIdEdit)})
        pEdit->SetEditable(bEditable != 0);
    for (wxWindow* pControl : std::initializer_list<wxWindow*>{
             c.pScanAtOnceBox, c.pCurrentBox, c.pMarkedBox, c.pCaptureWithBox, c.pScanDateBox,
             c.pInsertAtTopBox, c.pManualNamesBox, c.pSortFoldersBox, c.pNotSearchedBox, c.pColourList})
        pControl->Enable(bEditable != 0);
    // Must stay last: the loop has just enabled the scan-date and insert-at-top boxes along with
    // the others, whatever "Erfassen mit..." says, and this call puts their state right again.
    UpdateErfassenDependents();
}

void COrdner_Dialog::DoDataExchange(CDataExchange* pDX)
{
    GuardedExchange(
        [&]
        {
            // The same list serves loading and storing, and pDX carries the direction. A new field
            // needs its line here as well as in LoadFromRecord and StoreToRecord, or its value
            // stops halfway.
            DDX_TextIfEmpty(pDX, NameEditId, m_Bezeichner);
            DDX_TextIfEmpty(pDX, DirectoryEditId, m_Verzeichnis);
            DDX_TextIfEmpty(pDX, PfadEditId, m_Pfad);
            DDX_TextIfEmpty(pDX, MemoEditId, m_Memo);
            DDX_TextIfEmpty(pDX, FileNameEditId, m_Dateibezeichnung);
            // DDX_Check works on an int and not a bool, which is why the flags are int members.
            DDX_Check(pDX, ScanAtOnceBoxId, m_nSofortUntersuchen);
            DDX_Check(pDX, CurrentBoxId, m_nAktuell);
            DDX_Check(pDX, MarkedBoxId, m_nMarkiert);
            DDX_Check(pDX, CaptureWithBoxId, m_nErfassenMit);
            DDX_Check(pDX, ScanDateBoxId, m_nScanDatum);
            DDX_Check(pDX, InsertAtTopBoxId, m_nObenEinfugen);
            DDX_Check(pDX, ManualNamesBoxId, m_nDateinameManuell);
            DDX_Check(pDX, SortFoldersBoxId, m_nOrdnerSortieren);
            DDX_Check(pDX, NotSearchedBoxId, m_nNichtSuchen);
            DDX_Text(pDX, DigitsEditId, m_nAnzahlStellen);
            DDX_Text(pDX, NextIdEditId, m_nNachsteId);
            // Moves the position in the list, not its text; as in MFC, -1 stands for no selection.
            DDX_CBIndex(pDX, ColourListId, m_nFarbe);
        });
}

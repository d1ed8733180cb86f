/*
 * Builds and runs the editing form of a document record. Create makes the controls once as
 * children of the form and BuildLayout arranges them. Afterwards the values travel between
 * controls and m_Values in DoDataExchange, and between m_Values and the record in LoadFromRecord
 * and StoreToRecord. The flags that govern other fields also take a direct way:
 * UpdateGovernedControls writes the box's state into the record and enables the fields by it,
 * after a click as well as on every completed size handling. Controls are found by number, so the
 * text tables, the id ranges of the tabs and the constants of the class have to agree.
 */
#include "documents/ui/Dokumentendatei_Dialog.h"

#include "documents/DocumentVersions.h"
#include "documents/Dokumentendatei.h"
#include "documents/ui/VersionCtrl.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ActiveTreeLookups.h"
#include "model/RestoreSavedInt.h"
#include "platform/wx/FrameworkExchanges.h"
#include "project/ui/ProjectTree.h"
#include "shell/HelpTopic.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/MemoEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutDialogId.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"
#include "ui/layout/StackedLayout.h"

#include <wx/notebook.h>

#include <algorithm>

CNotifyChangeEdit* DocumentFormKeywordEdit = nullptr;
std::atomic<bool> DocumentFormSizeGuard{false};

namespace
{
constexpr UINT TitleStringId = 12531;
constexpr UINT RenameTooltipId = 12525;
constexpr UINT CommentTabStringId = 12526;
constexpr UINT PropertiesTabStringId = 12527;
constexpr UINT OpenVersionTooltipId = 12528;
constexpr UINT VersionsTabStringId = 12529;
constexpr UINT ReviewTabStringId = 12530;
// Added to the laid-out width and height to give the scrollable area: a layout 600 wide gets a
// virtual width of 632, while an empty one stays at 0.
constexpr int ScrollReserve = 32;
constexpr int PageMargin = 16;
// The base's own guard is not used: the form takes its size events itself.
int g_unusedBaseSizing = 0;

template <class TEdit> TEdit* MakeEdit(wxWindow* pForm, int nId)
{
    auto* pEdit = new TEdit; // a child of the form once created
    if (CreateEditEx(*pEdit, CString(), pForm, nId))
        return pEdit;
    // No parent has taken the object over when creation fails, so it is deleted here. The null
    // goes into the member, and Create tests all these edits together once they have been tried.
    delete pEdit;
    return nullptr;
}

// Clears the program-wide guard when the size handling ends, however it ends.
class SizeGuardRelease
{
public:
    SizeGuardRelease() = default;
    // An object of this class may only be made after the guard has been won. Made earlier, it
    // would also run in a nested call that was turned away, and would open the guard while the
    // outer call is still at work.
    ~SizeGuardRelease() { DocumentFormSizeGuard.store(false); }
    SizeGuardRelease(const SizeGuardRelease&) = delete;
    SizeGuardRelease& operator=(const SizeGuardRelease&) = delete;
};

struct BoxText
{
    int nId;
    const wchar_t* text;
};
// Create fills m_Boxes from this table, and the other methods look boxes up there by the constants
// of the class. An id changed on one side only would leave a lookup with a null pointer.
constexpr BoxText BoxTexts[] = {{1009, L"Datumsangabe"},
                                {1014, L"Eingangsdatumsangabe"},
                                {1017, L"Verfallsdatumsangabe"},
                                {1020, L"markiert"},
                                {1025, L"nicht automatisch indizieren"},
                                {1028, L"noch mal überprüfen"},
                                {1029, L"überprüft"},
                                {1032, L"Löschen"},
                                {1033, L"ist automatisch indiziert worden"},
                                {1034, L"wurde mit Texterkennung bearbeitet"}};

struct LabelText
{
    int nId;
    const wchar_t* text;
};
// Labels from 1008 on fall into the id ranges that Create hands to the tabs, so they appear and
// vanish with their page; 1001, 1003 and 1004 belong to the header above the tabs. The blank text
// of 1004 fills the label column beside the rename button.
constexpr LabelText LabelTexts[] = {
    {1001, L"Bezeichnung"},   {1003, L"Dateiname"},
    {1004, L"    "},          {1008, L"Schlüsselbegriffe (mit Semikolon getrennt):"},
    {1011, L"Datum"},         {1013, L"Zeit"},
    {1016, L"Eingangsdatum"}, {1019, L"Verfallsdatum"},
    {1022, L"Kommentar"},     {1024, L"Scan-Datum"},
    {1031, L"Überprüft von"}, {1036, L"Texterkennungsdatei"}};
} // namespace

CDokumentendatei_Dialog::CDokumentendatei_Dialog()
    : CRecordForm(TemplateId, TitleStringId, L"FormCDokumentendatei.htm", g_unusedBaseSizing)
{
}

CDokumentendatei_Dialog::~CDokumentendatei_Dialog()
{
    delete GetAuxiliary();
    // The base destructors run after this one and so find null instead of a deleted object.
    SetAuxiliary(nullptr);
    // A newer form's edit stays named.
    if (DocumentFormKeywordEdit == m_pKeywortEdit)
        DocumentFormKeywordEdit = nullptr;
}

bool CDokumentendatei_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    // The form's own window has to exist first, because everything below is created as its child.
    if (!CTreeFormView::Create(pParent, id))
        return false;
    // The tab strip first, so that the page controls lie above it.
    m_pTabs = CreateFormTabStrip(
        this, TabsId, {CommentTabStringId, PropertiesTabStringId, VersionsTabStringId, ReviewTabStringId});
    m_pTabs->Lower();
    for (const LabelText& label : LabelTexts)
        new CTransparentStatic(this, label.nId, wxString(label.text)); // children of the form
    m_pBezeichnungEdit = MakeEdit<CNotifyChangeEdit>(this, BezeichnungEditId);
    m_pDateinameEdit = MakeEdit<CNotifyChangeEdit>(this, DateinameEditId);
    m_pKeywortEdit = MakeEdit<CNotifyChangeEdit>(this, KeywortEditId);
    m_pDatumEdit = MakeEdit<CDateEdit>(this, DatumEditId);
    m_pZeitEdit = MakeEdit<CNotifyChangeEdit>(this, ZeitEditId);
    m_pEingangsdatumEdit = MakeEdit<CDateEdit>(this, EingangsdatumEditId);
    m_pVerfallsdatumEdit = MakeEdit<CDateEdit>(this, VerfallsdatumEditId);
    m_pScandatumEdit = MakeEdit<CDateEdit>(this, ScandatumEditId);
    m_pUberpruftVonEdit = MakeEdit<CNotifyChangeEdit>(this, UberpruftVonEditId);
    m_pTexterkennungsdateiEdit = MakeEdit<CNotifyChangeEdit>(this, TexterkennungsdateiEditId);
    m_pKommentarEdit = new CMemoEdit; // a child of the form once created
    // The comment needs the multi-line style, so it is created directly and not through MakeEdit.
    if (!m_pKommentarEdit->Create(this, KommentarEditId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxTE_MULTILINE))
        return false;
    for (const BoxText& box : BoxTexts)
        m_Boxes[box.nId] = new CCheckBox(this, box.nId, wxString(box.text)); // children of the form
    m_pRenameButton = new CMFCButton;
    m_pOpenVersionButton = new CMFCButton;
    // The tests run from left to right and stop at the first failure: neither button is created
    // unless all the edits exist, and the second one only after the first has succeeded.
    if (!m_pBezeichnungEdit || !m_pDateinameEdit || !m_pKeywortEdit || !m_pDatumEdit || !m_pZeitEdit ||
        !m_pEingangsdatumEdit || !m_pVerfallsdatumEdit || !m_pScandatumEdit || !m_pUberpruftVonEdit ||
        !m_pTexterkennungsdateiEdit || !m_pRenameButton->Create(this, RenameButtonId, wxT("Umbenennen")) ||
        !m_pOpenVersionButton->Create(this, OpenVersionButtonId, wxT("Öffnen")))
        return false;
    m_pRenameButton->SetTooltip(LoadResString(RenameTooltipId));
    m_pOpenVersionButton->SetTooltip(LoadResString(OpenVersionTooltipId));
    m_pVersionList = new CVersionCtrl;
    if (!m_pVersionList->Create(this, VersionListId))
        return false;
    m_pRenameButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Rename(); });
    m_pOpenVersionButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenSelectedVersion(); });
    // Command events climb from a control to its parents, so one handler on the form serves all
    // the boxes. An id that the box table does not know is skipped, which lets other handlers
    // still have the event.
    Bind(wxEVT_CHECKBOX,
         [this](wxCommandEvent& event)
         {
             if (FindDocumentFormBox(event.GetId()) != nullptr)
                 OnBoxClicked(event.GetId());
             else
                 event.Skip();
         });

    // Collects the controls with ids from nFirst to nLast, both included, and passes over numbers
    // without a control. A new control therefore needs an id inside its page's range, or it is
    // neither hidden nor shown with that page.
    const auto controls = [this](int nFirst, int nLast)
    {
        std::vector<wxWindow*> found;
        for (int nId = nFirst; nId <= nLast; ++nId)
            if (wxWindow* pControl = FindWindow(nId))
                found.push_back(pControl);
        return found;
    };
    // The pages stand in the order of the captions given to the tab strip: comment, properties,
    // versions, review. BuildLayout adds its layouts to the stack in the same order, so a tab that
    // is added or moved has to change in all three places.
    CFormTabs::Pages pages{controls(1007, 1022),
                           controls(1023, 1025),
                           {m_pOpenVersionButton, m_pVersionList},
                           controls(1028, 1036)};
    // The page controls lie on the tab strip's white page and paint white around their text.
    constexpr COLORREF pageBackground = RGB(255, 255, 255);
    for (const auto& page : pages)
        for (wxWindow* pControl : page)
        {
            if (auto* pLabel = dynamic_cast<CTransparentStatic*>(pControl))
                pLabel->m_crBackground = pageBackground;
            if (auto* pBox = dynamic_cast<CCheckBox*>(pControl))
                pBox->SetBackColor(pageBackground);
            // The controls of all pages share the form as parent and would lie over one another,
            // so they start hidden until a tab is selected.
            pControl->Hide();
        }
    // The two functions read and write the tab last chosen. They capture nothing of the form, so
    // the choice lives outside it and is still there for the next form.
    m_pFormTabs = std::make_unique<CFormTabs>(
        this, m_pTabs, [] { return LastDocumentTab; }, [](int nTab) { LastDocumentTab = nTab; });
    m_pFormTabs->SetPages(std::move(pages));
    return true;
}

void CDokumentendatei_Dialog::SetEntry(CTreeEntry* pEntry)
{
    // The pointer is renewed before the base runs, so any override the base may call already works
    // on the new document and not on the former one.
    m_pDocument = dynamic_cast<CDokumentendatei*>(pEntry);
    CTreeFormView::SetEntry(pEntry);
}

// The label's least and greatest width are both 140, which keeps the fields of the separate grids
// on a page in one line. Only the field may grow, between nMinWidth and nMaxWidth; both are 20
// high.
void CDokumentendatei_Dialog::AddLabelRow(CGridLayout& grid, int nLabelId, wxWindow* pField, int nMinWidth,
                                          int nMaxWidth)
{
    grid.AddItem(new CLayoutDialogId(nLabelId, 140, 140, 20, 20));
    grid.AddItem(new CLayoutWnd(pField, nMinWidth, nMaxWidth, 20, 20));
    grid.NewRow();
}

void CDokumentendatei_Dialog::BuildLayout(CVerticalLayout& layout)
{
    for (wxWindow* pDateEdit : std::initializer_list<wxWindow*>{
             m_pDatumEdit, m_pZeitEdit, m_pEingangsdatumEdit, m_pVerfallsdatumEdit, m_pScandatumEdit})
        SetWindowUiFont(this, pDateEdit, true);
    // From here on the program-wide pointer names this form's edit. With two forms the one laid
    // out last wins, and the destructor of the other leaves the pointer alone because it compares
    // first.
    DocumentFormKeywordEdit = m_pKeywortEdit;

    auto* pHeader = new CGridLayout; // owned by the layout item
    pHeader->AddItem(new CLayoutDialogId(1001, 140, 200, 20, 20));
    pHeader->AddItem(new CLayoutWnd(m_pBezeichnungEdit, 140, 9999, 20, 20));
    pHeader->NewRow();
    pHeader->AddItem(new CLayoutDialogId(1003, 140, 200, 20, 20));
    pHeader->AddItem(new CLayoutWnd(m_pDateinameEdit, 140, 9999, 20, 20));
    pHeader->NewRow();
    pHeader->AddItem(new CLayoutDialogId(1004, 140, 200, 20, 20));
    pHeader->AddItem(new CLayoutWnd(m_pRenameButton, 80, 100, 20, 20));
    layout.AddItem(new CLayoutLayout(pHeader));

    const auto newPage = []
    {
        CVerticalLayout* pPage = NewTabPageLayout();
        pPage->SetMargins(PageMargin, PageMargin, PageMargin, PageMargin);
        return pPage;
    };
    const auto box = [](int nId) { return new CLayoutDialogId(nId, 80, 500, 20, 20); };
    CStackedLayout* pStack = NewTabStackLayout(m_pTabs);

    CVerticalLayout* pComment = newPage();
    pComment->AddItem(new CLayoutDialogId(1008, 80, 100, 20, 20));
    pComment->AddItem(new CLayoutWnd(m_pKeywortEdit, 140, 9999, 20, 20));
    pComment->AddItem(box(DatumsangabeBoxId));
    // Each date has a grid of its own, since the boxes between the dates are items of the page
    // itself and not cells of a grid.
    auto* pDatum = new CGridLayout; // owned by the layout item
    AddLabelRow(*pDatum, 1011, m_pDatumEdit, 60, 90);
    AddLabelRow(*pDatum, 1013, m_pZeitEdit, 60, 60);
    pComment->AddItem(new CLayoutLayout(pDatum));
    pComment->AddItem(box(EingangsdatumsangabeBoxId));
    auto* pEingang = new CGridLayout; // owned by the layout item
    AddLabelRow(*pEingang, 1016, m_pEingangsdatumEdit, 60, 90);
    pComment->AddItem(new CLayoutLayout(pEingang));
    pComment->AddItem(box(VerfallsdatumsangabeBoxId));
    auto* pVerfall = new CGridLayout; // owned by the layout item
    AddLabelRow(*pVerfall, 1019, m_pVerfallsdatumEdit, 60, 90);
    pComment->AddItem(new CLayoutLayout(pVerfall));
    pComment->AddItem(box(MarkBoxId));
    pComment->AddItem(new CLayoutDialogId(1022, 80, 100, 20, 20));
    // This is the one item of the page with an open height, 120 up to 9999, so spare height goes
    // to the comment. The version list does the same on its page; the other two pages end in a
    // stretch instead.
    pComment->AddItem(new CLayoutWnd(m_pKommentarEdit, 140, 9999, 120, 9999));
    pStack->AddPage(new CLayoutLayout(pComment));

    CVerticalLayout* pProperties = newPage();
    auto* pScan = new CGridLayout; // owned by the layout item
    AddLabelRow(*pScan, 1024, m_pScandatumEdit, 60, 90);
    pProperties->AddItem(new CLayoutLayout(pScan));
    pProperties->AddItem(box(NoAutoIndexBoxId));
    pProperties->AddItem(new CLayoutStretch);
    pStack->AddPage(new CLayoutLayout(pProperties));

    CVerticalLayout* pVersions = newPage();
    auto* pButtons = new CHorizontalLayout; // owned by the layout item
    pButtons->AddItem(new CLayoutDialogId(OpenVersionButtonId, 80, 120, 24, 24));
    // The stretch takes up the rest of the row, so the button keeps to its 80 to 120 and stays at
    // the left.
    pButtons->AddItem(new CLayoutStretch);
    pVersions->AddItem(new CLayoutLayout(pButtons));
    pVersions->AddItem(new CLayoutWnd(m_pVersionList, 80, 9999, 20, 9999));
    pStack->AddPage(new CLayoutLayout(pVersions));

    CVerticalLayout* pReview = newPage();
    pReview->AddItem(box(RecheckBoxId));
    pReview->AddItem(box(UberpruftBoxId));
    auto* pUberpruft = new CGridLayout; // owned by the layout item
    AddLabelRow(*pUberpruft, 1031, m_pUberpruftVonEdit, 140, 9999);
    pReview->AddItem(new CLayoutLayout(pUberpruft));
    for (int nId : {LoschenBoxId, AutoIndexedBoxId, RecognizedBoxId})
        pReview->AddItem(box(nId));
    auto* pTexterkennung = new CGridLayout; // owned by the layout item
    AddLabelRow(*pTexterkennung, 1036, m_pTexterkennungsdateiEdit, 140, 9999);
    pReview->AddItem(new CLayoutLayout(pTexterkennung));
    pReview->AddItem(new CLayoutStretch);
    pStack->AddPage(new CLayoutLayout(pReview));

    layout.AddItem(new CLayoutSpace(16));
    layout.AddItem(new CLayoutLayout(pStack));
    // Selecting comes last, when the stack already holds the layouts of all four tabs.
    m_pFormTabs->Select(0);
}

void CDokumentendatei_Dialog::LoadFromRecord()
{
    // Only m_Values changes here; the controls show the new values after the next exchange towards
    // them.
    m_Values.ReadFromEntry(m_pDocument);
}

void CDokumentendatei_Dialog::StoreToRecord()
{
    // Writes m_Values as they stand, so text still in the controls has to be exchanged into them
    // beforehand. The form counts as changed only when WriteToEntry answers true.
    if (m_Values.WriteToEntry(m_pDocument))
        SetChanged(1);
}

void CDokumentendatei_Dialog::SetEditable(int bEditable)
{
    // The edits are switched to read-only and not disabled. Their enabled state belongs to
    // UpdateGovernedControls, so neither of the two settings undoes the other.
    for (CNotifyChangeEdit* pEdit : std::initializer_list<CNotifyChangeEdit*>{
             m_pBezeichnungEdit, m_pDateinameEdit, m_pKeywortEdit, m_pDatumEdit, m_pZeitEdit,
             m_pEingangsdatumEdit, m_pVerfallsdatumEdit, m_pKommentarEdit, m_pScandatumEdit,
             m_pUberpruftVonEdit, m_pTexterkennungsdateiEdit})
        pEdit->SetEditable(bEditable != 0);
    for (const auto& [nId, pBox] : m_Boxes)
        pBox->Enable(bEditable != 0);
}

void CDokumentendatei_Dialog::OnActivateView(BOOL, CView*, CView*)
{
    SetHelpTopic(L"FormCDokumentendatei.htm");
}

void CDokumentendatei_Dialog::ExchangeText(CDataExchange* pDX, int nId, CString& value)
{
    // The text remembered for this edit goes along with the value. On the first exchange of an
    // edit operator[] creates it empty; later calls get the same entry again.
    DDX_TextUnlessTyped(pDX, nId, value, m_ExchangedTexts[nId]);
}

void CDokumentendatei_Dialog::DoDataExchange(CDataExchange* pDX)
{
    // Filling a control can raise change events that lead back here. The nested call returns at
    // once, so it cannot read controls that are only partly filled into m_Values.
    if (m_bExchanging)
        return;
    // The old value is taken before the flag is set, so every way out of the function, an
    // exception included, puts the flag back to 0.
    const RestoreSavedInt restoreExchanging(m_bExchanging, &m_bExchanging);
    m_bExchanging = 1;
    // The former state is kept because a caller may already have set it; a plain 0 at the end
    // would switch it off too early. Both the normal end and the catch block put it back.
    const int nUpdating = GetUpdating();
    SetUpdating(1);
    try
    {
        ExchangeText(pDX, BezeichnungEditId, m_Values.Bezeichnung);
        ExchangeText(pDX, DateinameEditId, m_Values.Dateiname);
        ExchangeText(pDX, KeywortEditId, m_Values.Keywort);
        DDX_Check(pDX, DatumsangabeBoxId, m_Values.Datumsangabe);
        DDX_DateText(pDX, DatumEditId, m_Values.Datum);
        DDX_TimeText(pDX, ZeitEditId, m_Values.Zeit);
        DDX_Check(pDX, EingangsdatumsangabeBoxId, m_Values.Eingangsdatumsangabe);
        DDX_DateText(pDX, EingangsdatumEditId, m_Values.Eingangsdatum);
        DDX_Check(pDX, VerfallsdatumsangabeBoxId, m_Values.Verfallsdatumsangabe);
        DDX_DateText(pDX, VerfallsdatumEditId, m_Values.Verfallsdatum);
        DDX_Check(pDX, MarkBoxId, m_Values.markiert);
        ExchangeText(pDX, KommentarEditId, m_Values.Kommentar);
        DDX_DateText(pDX, ScandatumEditId, m_Values.Scandatum);
        DDX_Check(pDX, NoAutoIndexBoxId, m_Values.nicht_automatisch_indizieren);
        // The version list is output only: it is refilled when values go to the controls and gives
        // nothing back when they are saved.
        if (!pDX->m_bSaveAndValidate)
            FillVersionList();
        DDX_Check(pDX, RecheckBoxId, m_Values.noch_mal_uberprufen);
        DDX_Check(pDX, UberpruftBoxId, m_Values.uberpruft);
        ExchangeText(pDX, UberpruftVonEditId, m_Values.Uberpruft_von);
        DDX_Check(pDX, LoschenBoxId, m_Values.Loschen);
        DDX_Check(pDX, AutoIndexedBoxId, m_Values.ist_automatisch_indiziert_worden);
        DDX_Check(pDX, RecognizedBoxId, m_Values.wurde_mit_Texterkennung_bearbeitet);
        ExchangeText(pDX, TexterkennungsdateiEditId, m_Values.Texterkennungsdatei);
    }
    catch (...)
    {
        SetUpdating(nUpdating);
        throw;
    }
    SetUpdating(nUpdating);
}

// The click is worked out by ApplyDocumentFormBoxClick on m_Values and the record together. It
// calls back with whether the state changed, so that the governed fields can follow, and its
// result tells whether a date was set. Only then is the date edit rewritten.
void CDokumentendatei_Dialog::OnBoxClicked(int nBoxId)
{
    const DocumentFormBox* pBox = FindDocumentFormBox(nBoxId);
    CCheckBox* pControl = m_Boxes[nBoxId];
    if (pBox == nullptr || pControl == nullptr || !IsValidPtr(m_pDocument))
        return;
    const DocumentFormBoxClick click =
        ApplyDocumentFormBoxClick(m_Values, m_pDocument, *pBox, pControl->GetCheck(),
                                  [this, pBox](bool bStateChanged)
                                  {
                                      if (bStateChanged && !pBox->governedIds.empty())
                                          UpdateGovernedControls(*pBox);
                                  });
    if (!click.bDateSet)
        return;
    // The box table has to name the date's edit first among the governed ids and give pDate for
    // each box whose click can set a date, since both are used here without a further test.
    const int nDateEditId = pBox->governedIds.front();
    // m_Values holds the date already; this only brings the edit into line with it.
    if (auto* pDateEdit = dynamic_cast<CNotifyChangeEdit*>(FindWindow(nDateEditId)))
        pDateEdit->SetValue(FormatDate(m_Values.*pBox->pDate));
}

// Runs in two steps: the box is written into the record's flag, then the flag is read back through
// pGet and decides whether the fields are enabled. The fields thus follow the record, not the box.
void CDokumentendatei_Dialog::UpdateGovernedControls(const DocumentFormBox& box)
{
    CCheckBox* pControl = m_Boxes[box.nBoxId];
    if (pControl == nullptr)
        return;
    // Before the form is set up the boxes need not show the record's state yet, and storing them
    // could overwrite its flags. In that phase only the second step runs. Any box state other than
    // 1 is stored as 0.
    if (IsInitialised())
    {
        if (!IsValidPtr(m_pDocument))
            return;
        (m_pDocument->*box.pSet)(pControl->GetCheck() == 1 ? 1 : 0);
    }
    // While the form is not yet set up, this is the only test before the record is read.
    if (!IsValidPtr(m_pDocument))
        return;
    const bool bEnabled = (m_pDocument->*box.pGet)() != 0;
    for (int nId : box.governedIds)
        if (wxWindow* pGoverned = FindWindow(nId))
            pGoverned->Enable(bEnabled);
}

void CDokumentendatei_Dialog::UpdateDatumControls()
{
    // The entry found is used directly, here and in the four methods below, so the box table must
    // contain these five ids.
    UpdateGovernedControls(*FindDocumentFormBox(DatumsangabeBoxId));
}

void CDokumentendatei_Dialog::UpdateEingangsdatumControls()
{
    UpdateGovernedControls(*FindDocumentFormBox(EingangsdatumsangabeBoxId));
}

void CDokumentendatei_Dialog::UpdateVerfallsdatumControls()
{
    UpdateGovernedControls(*FindDocumentFormBox(VerfallsdatumsangabeBoxId));
}

void CDokumentendatei_Dialog::UpdateUberpruftControls()
{
    UpdateGovernedControls(*FindDocumentFormBox(UberpruftBoxId));
}

void CDokumentendatei_Dialog::UpdateTexterkennungControls()
{
    UpdateGovernedControls(*FindDocumentFormBox(RecognizedBoxId));
}

void CDokumentendatei_Dialog::Rename()
{
    if (!IsValidPtr(m_pDocument))
        return;
    CFilename path;
    // The designation comes from the edit and not from m_Values, so text that is typed but not yet
    // exchanged counts. The path is filled by the call, and the edit then shows its file name
    // part.
    m_pDocument->Rename(path, m_pBezeichnungEdit->GetWindowText());
    m_pDateinameEdit->SetValue(GetFileNamePart(path));
}

void CDokumentendatei_Dialog::ApplyAiValues(const CString& designation, const COleDateTime& date,
                                            const CString& comment)
{
    m_pBezeichnungEdit->SetValue(designation);
    m_pKommentarEdit->SetValue(comment);
    if (date.GetStatus() != COleDateTime::valid)
        return;
    m_pDatumEdit->SetValue(FormatDate(date));
    m_Boxes[DatumsangabeBoxId]->SetCheck(1);
    // Called for the updates it makes before the layout: once the form is set up,
    // UpdateDatumControls stores the box just checked as the record's flag and enables the fields
    // it governs.
    HandleSize();
}

CString CDokumentendatei_Dialog::GetKeywordText() const
{
    return m_pKeywortEdit->GetWindowText();
}

void CDokumentendatei_Dialog::FillVersionList()
{
    // Reached from each exchange towards the controls and also from the callback that
    // RegisterDocumentForm installs, so the list has to be built anew from the document and not
    // added to.
    m_pVersionList->Fill(ListDocumentVersions(m_pDocument));
}

void CDokumentendatei_Dialog::OpenSelectedVersion()
{
    const int number = m_pVersionList->GetSelectedVersion();
    // A negative number means that there is no version to open; 0 is passed on like any other
    // version number.
    if (number < 0)
        return;
    OpenDocumentVersion(m_pDocument, number);
}

bool CDokumentendatei_Dialog::TryBefore(wxEvent& event)
{
    // wx calls TryBefore ahead of the event tables and bound handlers, so answering true ends the
    // size event here and the base's own sizing never sees it. Comparing the event's object leaves
    // events of other windows on the normal path.
    if (event.GetEventType() == wxEVT_SIZE && event.GetEventObject() == this)
    {
        HandleSize();
        return true;
    }
    return CRecordForm::TryBefore(event);
}

void CDokumentendatei_Dialog::HandleSize()
{
    bool expected = false;
    // Scrolling and placing controls can raise further size events. The exchange lets one call in
    // among all document forms; a nested one finds the guard set and returns without waiting, as
    // waiting for its own caller would never end.
    if (!DocumentFormSizeGuard.compare_exchange_strong(expected, true))
        return;
    const SizeGuardRelease release;
    if (GetHandle() == nullptr)
        return;
    // The layout counts from the top left corner at 0, 0, while wx places children relative to the
    // visible part. Without scrolling back first, the controls would be set off by the scrolled
    // distance.
    Scroll(0, 0);
    if (!IsInitialised())
        return;
    // These five calls do more than enable fields: each also writes its box's state into the
    // record, so a change of size carries the flags over too.
    UpdateDatumControls();
    UpdateEingangsdatumControls();
    UpdateVerfallsdatumControls();
    UpdateUberpruftControls();
    UpdateTexterkennungControls();
    CVerticalLayout& layout = GetLayout();
    const wxSize client = GetClientSize();
    const int minWidth = layout.GetMinWidth(this);
    const int minHeight = layout.GetMinHeight(this);
    // The client size is kept within the layout's limits. With a least width of 400 and a greatest
    // of 900, a client 300 wide gives 400, the rest being reached by scrolling, and one of 1200
    // gives 900. The inner std::max is needed because std::clamp is undefined when its upper bound
    // lies below the lower one.
    RECT rect{0, 0, std::clamp(client.x, minWidth, std::max(minWidth, layout.GetMaxWidth(this))),
              std::clamp(client.y, minHeight, std::max(minHeight, layout.GetMaxHeight(this)))};
    layout.SetGeometry(this, &rect);
    wxScrolledWindow::Refresh();
    // The scroll range follows the rectangle the layout reports after placing its items, not the
    // one it was offered.
    const RECT& occupied = layout.GetGeometryRect();
    // A reversed rectangle counts as 0 and not as a negative size.
    const int width = std::max(0, static_cast<int>(occupied.right - occupied.left));
    const int height = std::max(0, static_cast<int>(occupied.bottom - occupied.top));
    // Scrolling goes in steps of 10 pixels; a rate of 0 turns it off in that direction.
    SetScrollRate(width > 0 ? 10 : 0, height > 0 ? 10 : 0);
    SetVirtualSize(width > 0 ? width + ScrollReserve : 0, height > 0 ? height + ScrollReserve : 0);
}

CDokumentendatei_Dialog* FindOpenDokumentendateiForm(CDokumentendatei* pDocument)
{
    auto* pTree = dynamic_cast<CProjectTree*>(GetActiveProjectTree());
    if (pTree == nullptr)
        return nullptr;
    auto* pForm = dynamic_cast<CDokumentendatei_Dialog*>(pTree->GetFormView());
    // The null test matters for a form that has no entry: its null entry would otherwise equal a
    // null document and count as a match.
    if (pForm == nullptr || pDocument == nullptr || pForm->GetEntry() != pDocument)
        return nullptr;
    return pForm;
}

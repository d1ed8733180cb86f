/*
 * Shows one CWiedervorlage record in a form and takes the user's edits back into it. Create makes
 * the controls, SetEntry picks the record and BuildLayout arranges the controls. Values move in
 * two steps: LoadFromRecord and StoreToRecord copy between the record and the public working
 * copies, DoDataExchange between those copies and the controls. The done mark has a shorter way,
 * as a click on its box writes straight to the record. The record is not owned, so its pointer is
 * tested with IsValidPtr before it is used.
 */
#include "calendar/ui/Wiedervorlage_Dialog.h"

#include "calendar/Wiedervorlage.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ClockDate.h"
#include "model/TreeModifyScope.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/MemoEdit.h"
#include "platform/wx/FrameworkExchanges.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutWnd.h"
#include "ui/layout/StackedLayout.h"

#include <wx/notebook.h>

namespace
{
constexpr UINT TitleStringId = 12562;
constexpr UINT RemarkTabStringId = 12560;
constexpr UINT DoneTabStringId = 12561;
// One value for all follow-up forms. The constructor hands it to the base, and OnSize leaves the
// done controls alone while it is not zero.
int g_wiedervorlageFormSizing = 0;

// Texts exactly; dates by value and status.
bool DatesDiffer(const COleDateTime& a, const COleDateTime& b)
{
    // The status counts as well as the value: a valid and an invalid date with the same m_dt still
    // differ.
    return a.GetStatus() != b.GetStatus() || a.m_dt != b.m_dt;
}

// Lets a whole layout stand as a single item, so that rows, grids and pages can be nested.
CLayoutLayout* Wrapped(CAbstractLayout* pLayout)
{
    return new CLayoutLayout(pLayout); // the caller's layout owns it
}
} // namespace

CWiedervorlage_Dialog::CWiedervorlage_Dialog()
    : CRecordForm(TemplateId, TitleStringId, L"FormCWiedervorlage.htm", g_wiedervorlageFormSizing)
{
    // Until a record is loaded the two dates hold no day. The invalid status says so, and
    // DatesDiffer takes it into account.
    m_Datum.SetStatus(COleDateTime::invalid);
    m_Datum_erledigt.SetStatus(COleDateTime::invalid);
    // Bound after the base's size handler, so it runs first and passes the event on.
    Bind(wxEVT_SIZE, &CWiedervorlage_Dialog::OnSize, this);
}

CWiedervorlage_Dialog::~CWiedervorlage_Dialog()
{
    // The attached object is the form's.
    delete GetAuxiliary();
    // Base class destructors run after this one and must not find the address of the deleted
    // object.
    SetAuxiliary(nullptr);
}

bool CWiedervorlage_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    // The steps run in order and the first failure ends Create with false. Controls not reached by
    // then stay null.
    if (!CTreeFormView::Create(pParent, id))
        return false;
    // The tab strip first, so that the page controls lie above it.
    m_pTabs = CreateFormTabStrip(this, TabsId, {RemarkTabStringId, DoneTabStringId});
    if (!m_Name.Create(this, NameLabelId, NameEditId))
        return false;
    m_pDateLabel = new CTransparentStatic(this, DateLabelId, wxT("Datum")); // children of the form
    // The edits take two steps, the object here and its window in CreateEditEx. The labels get
    // their window in the constructor.
    m_pDateEdit = new CDateEdit;
    m_pTimeLabel = new CTransparentStatic(this, TimeLabelId, wxT("Zeit"));
    m_pTimeEdit = new CNotifyChangeEdit;
    if (!CreateEditEx(*m_pDateEdit, CString(), this, DateEditId) || !CreateEditEx(*m_pTimeEdit, CString(), this, TimeEditId))
        return false;
    m_pRemarkEdit = new CMemoEdit;
    if (!m_pRemarkEdit->Create(this, RemarkEditId, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE))
        return false;
    m_pDoneBox = new CCheckBox(this, DoneBoxId, wxT("erledigt"));
    m_pDoneDateLabel = new CTransparentStatic(this, DoneDateLabelId, wxT("Datum erledigt:"));
    m_pDoneDateEdit = new CDateEdit;
    m_pDoneTimeLabel = new CTransparentStatic(this, DoneTimeLabelId, wxT("Zeit"));
    m_pDoneTimeEdit = new CNotifyChangeEdit;
    if (!CreateEditEx(*m_pDoneDateEdit, CString(), this, DoneDateEditId) ||
        !CreateEditEx(*m_pDoneTimeEdit, CString(), this, DoneTimeEditId))
        return false;
    // One list serves both the hiding below and SetPages, so a further control of the done tab has
    // to be entered here too.
    const std::vector<wxWindow*> donePage{m_pDoneBox, m_pDoneDateLabel, m_pDoneDateEdit, m_pDoneTimeLabel,
                                          m_pDoneTimeEdit};
    // The controls of both pages are children of the form, not of the tab strip, and share one
    // area. They stay hidden until BuildLayout selects a tab.
    m_pRemarkEdit->Hide();
    for (wxWindow* pControl : donePage)
        pControl->Hide();
    // Command events climb from child to parent, so other check boxes can be heard here too. Skip
    // passes their events on.
    Bind(wxEVT_CHECKBOX,
         [this](wxCommandEvent& event)
         {
             if (event.GetId() == DoneBoxId)
                 OnErledigtClicked();
             else
                 event.Skip();
         });
    // The chosen tab is kept outside the form and outlives it. A remembered value other than 1
    // opens the remark tab.
    m_pFormTabs = std::make_unique<CFormTabs>(
        this, m_pTabs, [] { return g_WiedervorlageFormTab; }, [](int nTab) { g_WiedervorlageFormTab = nTab; });
    // The order must match the titles given to the tab strip and the AddPage calls in BuildLayout:
    // page 0 is the remark, page 1 the done fields.
    m_pFormTabs->SetPages({{m_pRemarkEdit}, donePage});
    return true;
}

void CWiedervorlage_Dialog::SetEntry(CTreeEntry* pEntry)
{
    // An entry of another class gives null. The pointer is set before the base call, so an
    // override of this class called from there already meets the new record.
    m_pFollowUp = dynamic_cast<CWiedervorlage*>(pEntry);
    CTreeFormView::SetEntry(pEntry);
}

// Needs a Create that succeeded, since the controls are used without a test. The name and due date
// go into a grid on top, the two tab pages into a stack below it.
void CWiedervorlage_Dialog::BuildLayout(CVerticalLayout& layout)
{
    auto* pGrid = new CGridLayout; // owned by the layout item
    m_Name.AddRow(*pGrid);
    pGrid->NewRow();
    pGrid->AddItem(new CLayoutWnd(m_pDateLabel, 140, 200, 20, 20));
    auto* pDue = new CHorizontalLayout; // owned by the layout item
    pDue->AddItem(new CLayoutWnd(m_pDateEdit, 60, 90, 20, 20));
    pDue->AddItem(new CLayoutWnd(m_pTimeLabel, 80, 100, 20, 20));
    pDue->AddItem(new CLayoutWnd(m_pTimeEdit, 60, 60, 20, 20));
    pGrid->AddItem(Wrapped(pDue));
    layout.AddItem(Wrapped(pGrid));
    layout.AddItem(new CLayoutSpace(16));

    CStackedLayout* pStack = NewTabStackLayout(m_pTabs);
    auto* pRemarkPage = new CVerticalLayout; // owned by the page item
    pRemarkPage->SetMargins(16, 16, 16, 16);
    pRemarkPage->AddItem(new CLayoutSpace(16));
    pRemarkPage->AddItem(new CLayoutWnd(m_pRemarkEdit, 140, 9999, 120, 9999));
    pStack->AddPage(Wrapped(pRemarkPage));
    auto* pDonePage = new CVerticalLayout; // owned by the page item
    pDonePage->SetMargins(16, 16, 16, 16);
    pDonePage->AddItem(new CLayoutSpace(16));
    pDonePage->AddItem(new CLayoutWnd(m_pDoneBox, 80, 500, 20, 20));
    auto* pDoneFields = new CVerticalLayout; // owned by the layout item
    pDoneFields->SetMargins(16, 16, 16, 16);
    auto* pDoneRow = new CHorizontalLayout; // owned by the layout item
    pDoneRow->AddItem(new CLayoutWnd(m_pDoneDateLabel, 80, 100, 20, 20));
    pDoneRow->AddItem(new CLayoutWnd(m_pDoneDateEdit, 60, 90, 20, 20));
    pDoneRow->AddItem(new CLayoutWnd(m_pDoneTimeLabel, 80, 100, 20, 20));
    pDoneRow->AddItem(new CLayoutWnd(m_pDoneTimeEdit, 60, 60, 20, 20));
    pDoneFields->AddItem(Wrapped(pDoneRow));
    pDonePage->AddItem(Wrapped(pDoneFields));
    pStack->AddPage(Wrapped(pDonePage));
    layout.AddItem(Wrapped(pStack));

    for (wxWindow* pEdit : std::initializer_list<wxWindow*>{m_pDateEdit, m_pTimeEdit, m_pDoneDateEdit, m_pDoneTimeEdit})
        SetWindowUiFont(this, pEdit, true);
    // Strip and page controls are siblings, so the strip has to go to the bottom or it could cover
    // them.
    m_pTabs->Lower();
    // The form opens on the tab last chosen in any follow-up form.
    m_pFormTabs->Select(g_WiedervorlageFormTab == 1 ? 1 : 0);
}

void CWiedervorlage_Dialog::AfterInitialUpdate()
{
    UpdateDoneControls();
}

// Fills the working copies only. Without a live follow-up they keep what they held before.
void CWiedervorlage_Dialog::LoadFromRecord()
{
    if (!IsValidPtr(m_pFollowUp))
        return;
    m_Bezeichnung = m_pFollowUp->GetBezeichnung();
    m_Datum = m_pFollowUp->GetDatum();
    m_Zeit = m_pFollowUp->GetZeit();
    m_Bemerkung = m_pFollowUp->GetBemerkung();
    m_Datum_erledigt = m_pFollowUp->GetDatum_erledigt();
    m_Zeit_erledigt = m_pFollowUp->GetZeit_erledigt();
    m_erledigt = m_pFollowUp->GetErledigt();
}

void CWiedervorlage_Dialog::StoreToRecord()
{
    if (!IsValidPtr(m_pFollowUp))
        return;
    CWiedervorlage* p = m_pFollowUp;
    StoreIfChanged(p->GetBezeichnung(), m_Bezeichnung, [p](const CString& v) { p->SetBezeichnung(v); });
    // Dates go through DatesDiffer so that a change of status alone is stored too. The form is
    // then marked as changed by hand.
    if (DatesDiffer(p->GetDatum(), m_Datum))
    {
        SetChanged(1);
        p->SetDatum(m_Datum);
    }
    StoreIfChanged(p->GetZeit(), m_Zeit, [p](const CString& v) { p->SetZeit(v); });
    StoreIfChanged(p->GetBemerkung(), m_Bemerkung, [p](const CString& v) { p->SetBemerkung(v); });
    StoreIfChanged(p->GetErledigt(), m_erledigt, [p](int v) { p->SetErledigt(v); });
    if (DatesDiffer(p->GetDatum_erledigt(), m_Datum_erledigt))
    {
        SetChanged(1);
        p->SetDatum_erledigt(m_Datum_erledigt);
    }
    StoreIfChanged(p->GetZeit_erledigt(), m_Zeit_erledigt, [p](const CString& v) { p->SetZeit_erledigt(v); });
}

void CWiedervorlage_Dialog::SetEditable(int bEditable)
{
    // The casts bring the date and memo edits to their common base, as the list needs one element
    // type. Being editable is separate from being enabled, which UpdateDoneControls decides for
    // the done date and time.
    for (CNotifyChangeEdit* pEdit :
         {m_Name.pEdit, static_cast<CNotifyChangeEdit*>(m_pDateEdit), m_pTimeEdit,
          static_cast<CNotifyChangeEdit*>(m_pRemarkEdit), static_cast<CNotifyChangeEdit*>(m_pDoneDateEdit),
          m_pDoneTimeEdit})
        pEdit->SetEditable(bEditable != 0);
    m_pDoneBox->Enable(bEditable != 0);
}

void CWiedervorlage_Dialog::UpdateDoneControls()
{
    if (m_pDoneBox == nullptr)
        return;
    // Before the form is initialised the box may not show the record's mark yet, and writing it
    // back would overwrite the record.
    const bool shown = IsInitialised() && IsValidPtr(m_pFollowUp);
    if (shown)
        m_pFollowUp->SetErledigt(m_pDoneBox->GetCheck() == 1 ? 1 : 0);
    // With a live record its mark decides, otherwise the box alone. Only a check value of 1 counts
    // as done, so an undetermined box leaves the date and time disabled.
    const bool done = shown ? m_pFollowUp->GetErledigt() != 0 : m_pDoneBox->GetCheck() == 1;
    for (wxWindow* pControl :
         std::initializer_list<wxWindow*>{m_pDoneDateLabel, m_pDoneDateEdit, m_pDoneTimeLabel, m_pDoneTimeEdit})
        pControl->Enable(done);
}

void CWiedervorlage_Dialog::OnErledigtClicked()
{
    if (!IsValidPtr(m_pFollowUp))
        return;
    const bool ticked = m_pDoneBox->GetCheck() == 1;
    {
        // The scope covers the change of the mark only. It ends before the done date is filled in
        // and stored through UpdateRecord.
        CTreeModifyScope scope(m_pFollowUp);
        // Working copy and record get the same value, so a later StoreToRecord finds no difference
        // in the mark.
        m_erledigt = ticked ? 1 : 0;
        m_pFollowUp->SetErledigt(m_erledigt);
        UpdateDoneControls();
    }
    // Unticking keeps the stored done date and time and only disables their controls. Ticking
    // again replaces the date with the current one but does not fill in a time.
    if (!ticked)
        return;
    m_Datum_erledigt = CurrentClockDate();
    // Set through the edit and taken over as a typed value is, so that the views' reload
    // after the change finds it in the follow-up.
    m_pDoneDateEdit->SetValue(FormatDate(m_Datum_erledigt));
    UpdateRecord(1);
}

void CWiedervorlage_Dialog::OnSize(wxSizeEvent& event)
{
    // This does more than refresh the display: with a live record, UpdateDoneControls also copies
    // the box's state into it.
    if (IsInitialised() && !g_wiedervorlageFormSizing)
        UpdateDoneControls();
    event.Skip();
}

// Each DDX line serves both directions, and pDX says which one is meant. A new field needs its
// line here and its counterparts in LoadFromRecord and StoreToRecord.
void CWiedervorlage_Dialog::DoDataExchange(CDataExchange* pDX)
{
    GuardedExchange(
        [&]
        {
            DDX_TextIfEmpty(pDX, NameEditId, m_Bezeichnung);
            DDX_DateText(pDX, DateEditId, m_Datum);
            DDX_TimeText(pDX, TimeEditId, m_Zeit);
            DDX_TextIfEmpty(pDX, RemarkEditId, m_Bemerkung);
            DDX_Check(pDX, DoneBoxId, m_erledigt);
            DDX_DateText(pDX, DoneDateEditId, m_Datum_erledigt);
            DDX_TimeText(pDX, DoneTimeEditId, m_Zeit_erledigt);
        });
}

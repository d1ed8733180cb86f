/*
 * Carries what the record forms share: title header, scrolling layout, help topic and tab pages.
 * OnInitialUpdate builds the layout once and fills the controls; until then OnSize lays nothing
 * out. After each data exchange a snapshot of the input is kept, and OnUpdate compares the
 * controls with it, so that typed text survives a refresh. CFormTabs stores the record before it
 * changes the page and relies on the form's initialising state to know when not to.
 */
#include "project/ui/RecordForm.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ui/JobRecalculateTreeFormView.h"
#include "platform/Exceptions.h"
#include "shell/HelpTopic.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/DialogHeader.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"
#include "ui/layout/StackedLayout.h"

#include <wx/dcclient.h>
#include <wx/notebook.h>

#include <algorithm>

namespace
{
// Room for the title header that the paint handler draws.
constexpr int HeaderSpace = 48;
constexpr int SideMargin = 8;
constexpr int ScrollReserve = 32;

// Clears the flag when the handler ends, however it ends.
class SizingScope
{
public:
    // The destructor sets 0 rather than the former value, so a scope may be opened only while the
    // flag is 0, as OnSize makes sure.
    explicit SizingScope(int& flag) : m_Flag(flag) { m_Flag = 1; }
    ~SizingScope() { m_Flag = 0; }
    SizingScope(const SizingScope&) = delete;
    SizingScope& operator=(const SizingScope&) = delete;

private:
    int& m_Flag;
};
} // namespace

// Only a reference to the sizing flag is kept, so the flag must outlive the form.
CRecordForm::CRecordForm(UINT nIDTemplate, UINT nTitleStringId, const CString& helpPage, int& sizingFlag)
    : CTreeFormView(nIDTemplate), m_nTitleStringId(nTitleStringId), m_HelpPage(helpPage), m_SizingFlag(sizingFlag)
{
    SetBackgroundColour(wxColour(240, 240, 240));
    Bind(wxEVT_PAINT, &CRecordForm::OnPaint, this);
    Bind(wxEVT_SIZE, &CRecordForm::OnSize, this);
    Bind(wxEVT_CHILD_FOCUS, &CRecordForm::OnChildFocus, this);
}

CString CRecordForm::GetTitle() const
{
    return LoadResString(m_nTitleStringId);
}

void CRecordForm::SetUiFonts()
{
    for (wxWindow* pChild : GetChildren())
        SetWindowUiFont(this, pChild, false);
}

void CRecordForm::OnInitialUpdate()
{
    // A second run would add all the layout items again.
    if (m_bInitialised)
        return;
    // While this is set, a tab change does not store the half-filled form. The former value is put
    // back, also after an exception, so that an outer initialisation stays in force.
    const int nOldInitialising = GetInitialising();
    SetInitialising(1);
    try
    {
        m_Layout.SetMargins(SideMargin, 0, SideMargin, 0);
        m_Layout.AddItem(new CLayoutSpace(HeaderSpace));
        SetUiFonts();
        BuildLayout(m_Layout);
        m_Layout.AddItem(new CLayoutStretch);
        // The order matters: the record fills the members, UpdateData(FALSE) carries them into the
        // controls, and the derived form's last step finds both ready.
        LoadFromRecord();
        UpdateData(FALSE);
        AfterInitialUpdate();
    }
    catch (...)
    {
        SetInitialising(nOldInitialising);
        throw;
    }
    SetInitialising(nOldInitialising);
    m_bInitialised = 1;
    wxToolTip::Enable(true);
    SetHelpTopic(m_HelpPage);
    // A waiting job of this name is dropped first, so that jobs for earlier forms do not pile up.
    RemoveJobByName(L"RecalculateTreeFormView");
    auto* pJob = new CJobRecalculateTreeFormView; // the job list's
    pJob->SetForm(this);
    AddJob(pJob);
}

void CRecordForm::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Must be taken before the base class updates: that can refill the controls and, through
    // AfterDataExchange, replace the snapshot compared with. If the field was loaded as "A" and
    // now reads "AB", "AB" is put back afterwards.
    const InputSnapshot typed = ChangedSince(m_Exchanged, TakeInputSnapshot(this));
    CTreeFormView::OnUpdate(pSender, lHint, pHint);
    RestoreInput(this, typed);
}

void CRecordForm::AfterDataExchange(BOOL)
{
    m_Exchanged = TakeInputSnapshot(this);
}

void CRecordForm::OnChildFocus(wxChildFocusEvent& event)
{
    SetHelpTopic(m_HelpPage);
    // Lets the scrolled window handle the event too, which brings the focused control into view.
    event.Skip();
}

void CRecordForm::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintDialogHeader(this, dc, GetTitle());
    int sx = 0;
    int sy = 0;
    GetViewStart(&sx, &sy);
    m_Layout.DebugDraw(&dc, sx, sy);
}

void CRecordForm::OnSize(wxSizeEvent&)
{
    // Changing the scroll bars and the virtual size below can raise further size events, which
    // would otherwise recurse.
    if (m_SizingFlag)
        return;
    const SizingScope scope(m_SizingFlag);
    // Children are placed relative to the visible area, so the view goes back to the origin before
    // they are laid out.
    Scroll(0, 0);
    if (!m_bInitialised)
        return;
    const wxSize client = GetClientSize();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a client width of 250 and a minimum of 300 the form becomes 300 wide, and the
    // scroll rate below turns horizontal scrolling on.
    RECT rect{0, 0, std::clamp(client.x, m_Layout.GetMinWidth(this), std::max(m_Layout.GetMinWidth(this), m_Layout.GetMaxWidth(this))),
              std::clamp(client.y, m_Layout.GetMinHeight(this), std::max(m_Layout.GetMinHeight(this), m_Layout.GetMaxHeight(this)))};
    m_Layout.SetGeometry(this, &rect);
    wxScrolledWindow::Refresh();
    const RECT& geometry = m_Layout.GetGeometryRect();
    const int width = geometry.right - geometry.left;
    const int height = geometry.bottom - geometry.top;
    // A rate of 0 switches scrolling off in that direction.
    SetScrollRate(width > client.x ? 10 : 0, height > client.y ? 10 : 0);
    SetVirtualSize(std::max(width, 0), std::max(height, 0));
}

bool CFormNameField::Create(wxWindow* pForm, int nLabelId, int nEditId)
{
    pLabel = new CTransparentStatic(pForm, nLabelId, wxT("Bezeichnung")); // children of the form
    pEdit = new CNotifyChangeEdit;
    return CreateEditEx(*pEdit, CString(), pForm, nEditId) != FALSE;
}

void CFormNameField::AddRow(CGridLayout& grid) const
{
    grid.AddItem(new CLayoutWnd(pLabel, 140, 200, 20, 20));
    grid.AddItem(new CLayoutWnd(pEdit, 140, 9999, 20, 20));
}

wxNotebook* CreateFormTabStrip(wxWindow* pForm, int nId, std::initializer_list<UINT> pageStringIds)
{
    auto* pTabs = new wxNotebook(pForm, nId, wxDefaultPosition, wxDefaultSize, wxCLIP_SIBLINGS); // the form's child
    // The pages are empty windows; the controls of a tab are shown and hidden by
    // CFormTabs::ShowPage.
    for (UINT nString : pageStringIds)
        pTabs->AddPage(new wxWindow(pTabs, wxID_ANY), wxString(LoadResString(nString).GetString()));
    return pTabs;
}

CStackedLayout* NewTabStackLayout(wxNotebook* pTabs)
{
    auto* pStack = new CStackedLayout; // the caller's layout item owns it
    pStack->SetFrameItem(new CLayoutWnd(pTabs, 120, 9999, 80, 9999));
    pStack->SetTopLeftInset(SIZE{8, 26});
    pStack->SetBottomRightInset(SIZE{8, 8});
    return pStack;
}

CVerticalLayout* NewTabPageLayout()
{
    auto* pPage = new CVerticalLayout; // the caller's page owns it
    pPage->AddItem(new CLayoutSpace(16));
    return pPage;
}

CFormTabs::CFormTabs(CRecordForm* pForm, wxNotebook* pTabs, std::function<int()> getRemembered,
                     std::function<void(int)> setRemembered)
    : m_pForm(pForm), m_pTabs(pTabs), m_GetRemembered(std::move(getRemembered)),
      m_SetRemembered(std::move(setRemembered))
{
    // The handler captures this object, so it must stay at its address for as long as the notebook
    // can send events.
    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) { OnTabChanged(event.GetSelection()); });
}

void CFormTabs::Select(int nTab)
{
    // ChangeSelection sends no page event, so the change is handled by a direct call.
    m_pTabs->ChangeSelection(static_cast<size_t>(nTab));
    OnTabChanged(nTab);
}

void CFormTabs::OnTabChanged(int nTab)
{
    // During initialisation nothing is stored, and the remembered tab is shown even though it
    // equals the requested one. Later, choosing the remembered tab again does nothing.
    if (!m_pForm->GetInitialising())
    {
        if (nTab == m_GetRemembered())
            return;
        try
        {
            m_pForm->UpdateRecord(1);
        }
        catch (CException* e)
        {
            e->Delete();
            // The remembered tab is updated only after a successful store, so it still names the
            // old page. If storing fails on the way from tab 0 to tab 2, the strip goes back to 0
            // and the controls stay as they were.
            m_pTabs->ChangeSelection(static_cast<size_t>(m_GetRemembered()));
            return;
        }
    }
    ShowPage(nTab);
    m_SetRemembered(nTab);
    m_pForm->RecalcLayout();
    m_pForm->wxScrolledWindow::Refresh();
}

void CFormTabs::ShowPage(int nTab)
{
    // Everything is hidden before the chosen page is shown, so a control listed on several pages
    // ends up visible. An index out of range, such as -1, leaves all pages hidden.
    for (const auto& page : m_Pages)
        for (wxWindow* pControl : page)
            pControl->Hide();
    if (nTab >= 0 && nTab < static_cast<int>(m_Pages.size()))
        for (wxWindow* pControl : m_Pages[static_cast<size_t>(nTab)])
            pControl->Show();
}

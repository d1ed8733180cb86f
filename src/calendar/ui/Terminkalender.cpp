/*
 * Joins the calendar model with the window that shows it. Create makes the view, gives it the
 * model's maps and installs the callbacks through which the model refreshes the view; the sink
 * lets the documents' walk add entries to the model. Layout, refresh commands and the saved mode
 * are handled here, while all drawing of the calendar is left to the view. The callbacks and the
 * sink capture the pane, so the destructor has to remove them.
 */
#include "calendar/ui/Terminkalender.h"

#include "calendar/CalendarPaneLayout.h"
#include "calendar/CalendarViewState.h"
#include "calendar/CalendarWalks.h"
#include "calendar/ui/KalenderAnsicht.h"
#include "documents/CalendarEntrySink.h"
#include "foundation/text/stringtables/StringTable.h"
#include "look/ui/WindowDpi.h"
#include "platform/AppProfile.h"
#include "platform/Menu.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/MFCMenuButton.h"
#include "ui/fonts/UiFonts.h"

#include <wx/dcclient.h>

// Constructor and destructor are defined in this file because the header only declares CMenu, and
// the unique_ptr needs the full type.
CTerminkalender::CTerminkalender() : m_pRefreshMenu(std::make_unique<CMenu>()) {}

// The sink goes first, so that no walk adds entries to a pane being destroyed. The model's
// callbacks follow while the model, a member, still exists.
CTerminkalender::~CTerminkalender()
{
    SetCalendarEntrySink(nullptr);
    m_Model.SetRefreshCallback(nullptr);
    m_Model.SetForgetRecordCallback(nullptr);
}

bool CTerminkalender::Create(wxWindow* pParent, wxWindowID nId)
{
    if (!wxPanel::Create(pParent, nId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxColour(240, 240, 240));

    auto* pView = new CKalenderAnsicht; // a child of the pane once made
    if (!pView->Create(this))
    {
        // Without its window the view has no parent to delete it, so it is deleted here. m_pView
        // stays null and the pane is not made.
        delete pView;
        return false;
    }
    m_pView = pView;
    // The view gets the addresses of maps that the model owns, so the model must keep them in
    // place while the view lives.
    m_pView->SetEntryMap(&m_Model.GetEntries());
    m_pView->SetHolidayMap(&m_Model.GetHolidays());
    m_Model.SetRefreshCallback([this] { m_pView->RefreshEntries(); });
    // Keeps the view from holding on to a record the model has dropped.
    m_Model.SetForgetRecordCallback(
        [this](CTreeEntry* pRecord)
        {
            m_pView->UpdateScrollRange();
            m_pView->ForgetRecord(pRecord);
        });
    SetCalendarEntrySink([this](const COleDateTime& date, const CString& time, const CString& text,
                                CTreeEntry* pRecord, int kind)
                         { m_Model.AddCalendarEntry(date, time, text, pRecord, kind); });

    // OnViewChanged writes this value under the same name. A number outside the known modes falls
    // back to the month.
    int mode = static_cast<int>(GetProfileInt(CalendarProfileSection, L"Ansicht", CalendarMonthMode));
    if (mode < CalendarListMode || mode > CalendarMonthMode)
        mode = CalendarMonthMode;
    m_pView->SetViewMode(mode, false);

    // A child of the view that it floats on, so that it stays above the painted header;
    // its clicks still reach the pane.
    auto* pButton = new CMFCMenuButton; // a child of the view once made
    // The pane also works without the button: m_pRefreshButton then stays null, and the methods
    // that use it test for that.
    if (CreateMenuButton(*pButton, m_pRefreshMenu.get(), LoadResString(refreshTextId), m_pView,
                         refreshButtonId, refreshMenuId))
    {
        m_pRefreshButton = pButton;
        // The button sits at the right end of the header: its menu opens over the calendar.
        m_pRefreshButton->SetMenuEndsAtRightEdge(true);
        m_pRefreshButton->SetFont(GetScaledUiFont(false));
        m_pRefreshButton->Refresh();
    }
    else
        delete pButton;

    Bind(wxEVT_PAINT, &CTerminkalender::OnPaint, this);
    Bind(wxEVT_SIZE, &CTerminkalender::OnSize, this);
    Bind(EVT_CALENDAR_VIEW_CHANGED, &CTerminkalender::OnViewChanged, this);
    Bind(wxEVT_BUTTON, &CTerminkalender::OnRefreshButton, this, refreshButtonId);
    // Bound as a range, so the two ids must stay next to each other and in this order (19527 and
    // 19528).
    Bind(wxEVT_MENU, &CTerminkalender::OnMenuCommand, this, refreshAllId, refreshBelowMarkedId);
    return true;
}

void CTerminkalender::ResetEntries()
{
    m_Model.ResetEntries();
}

// The global function of the same name does the work, and the "::" keeps this method from calling
// itself. It is given a step that lays out the children at the size the pane has when the step
// runs.
void CTerminkalender::RebuildCalendar()
{
    ::RebuildCalendar(m_Model,
                      [this]
                      {
                          const wxSize size = GetClientSize();
                          LayoutChildren(size.x, size.y);
                      });
}

// The view fills the whole pane and the button lies on top of it. Nothing happens before the view
// exists or while the pane has no area.
void CTerminkalender::LayoutChildren(int cx, int cy)
{
    if (m_pView == nullptr || cx <= 0 || cy <= 0)
        return;
    const CalendarPaneLayout layout = LayoutCalendarPane(cx, GetWindowDpi(this), m_pView->GetDpi());
    // The reserve is the part of the header kept free for the button; it is passed on only when it
    // has changed.
    if (layout.rightReserve != m_pView->GetRightReserve())
    {
        m_pView->SetRightReserve(layout.rightReserve);
        m_pView->Refresh(false);
    }
    m_pView->SetSize(0, 0, cx, cy);
    m_pView->Refresh(false);
    if (m_pRefreshButton != nullptr)
    {
        // The button's position is relative to the view, its parent. It also fits the pane's
        // coordinates because the view starts at 0, 0.
        m_pRefreshButton->SetSize(layout.button.left, layout.button.top, layout.button.Width(),
                                  layout.button.Height());
        m_pRefreshButton->Show();
    }
    m_pView->Refresh(false);
}

void CTerminkalender::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(240, 240, 240)));
    dc.Clear();
    if (!m_bFirstPaint)
        return;
    // Cleared before the layout, so the children are laid out from here only once. If the pane has
    // no size yet, LayoutChildren does nothing and a later size event does it.
    m_bFirstPaint = false;
    const wxSize size = GetClientSize();
    LayoutChildren(size.x, size.y);
    Refresh(false);
}

void CTerminkalender::OnSize(wxSizeEvent& event)
{
    const wxSize size = event.GetSize();
    if (size.x > 0 && size.y > 0)
    {
        // The event may give the outer size; the children have to fit the client area.
        const wxSize client = GetClientSize();
        LayoutChildren(client.x, client.y);
    }
    Refresh(false);
}

void CTerminkalender::OnViewChanged(wxCommandEvent& event)
{
    if (event.GetInt() != 1)
        return;
    // NotifyViewChanged carries the mode in the extra long. Create reads it back at the next
    // start.
    WriteProfileInt(CalendarProfileSection, L"Ansicht", static_cast<int>(event.GetExtraLong()));
    const wxSize size = GetClientSize();
    LayoutChildren(size.x, size.y);
}

void CTerminkalender::OnRefreshButton(wxCommandEvent&)
{
    // A result of 0 means that no menu item was chosen.
    if (m_pRefreshButton == nullptr || m_pRefreshButton->GetMenuResult() == 0)
        return;
    // Turns the chosen item into a menu event on the pane itself, so that it ends in OnMenuCommand
    // like any other menu command.
    wxCommandEvent command(wxEVT_MENU, m_pRefreshButton->GetMenuResult());
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void CTerminkalender::OnMenuCommand(wxCommandEvent& event)
{
    // Only two ids are bound to this handler, so any other id than refreshAllId is
    // refreshBelowMarkedId.
    if (event.GetId() == refreshAllId)
        OnRefreshAll();
    else
        OnRefreshBelowMarked();
}

void CTerminkalender::OnRefreshAll()
{
    RequestCalendarUpdate();
}

void CTerminkalender::OnRefreshBelowMarked()
{
    // The rebuild covers the whole project, as for the whole range.
    RequestCalendarUpdate();
}

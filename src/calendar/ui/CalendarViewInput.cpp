/*
 * Connects the calendar view window's events to the calendar's input functions. Those functions
 * work on the view's state and, for most mouse events, answer with what only a window can do: take
 * or release the mouse, open the project menu or pass on a date. RunAnswer then carries that out.
 * Context menus are built for each request and shown by the view, so their commands come back to
 * the handlers bound on it. Events the calendar does not use are skipped, so that the window's
 * default handling or the pane gets them.
 */
#include "calendar/ui/CalendarViewInput.h"

#include "calendar/CalendarContextMenus.h"
#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarInput.h"
#include "calendar/ui/CalendarUseDate.h"
#include "calendar/ui/KalenderAnsicht.h"
#include "platform/Menu.h"
#include "platform/wx/WxMenu.h"

#include <wx/menu.h>
#include <wx/textwrapper.h>
#include <wx/tooltip.h>

#include <memory>

namespace
{
// A key on the number pad counts as its counterpart on the main keyboard. Keys without a meaning
// here become Other and still go to OnCalendarKeyDown, which decides whether they were handled.
CalendarKey CalendarKeyOf(int keyCode)
{
    switch (keyCode)
    {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return CalendarKey::Enter;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return CalendarKey::PageUp;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return CalendarKey::PageDown;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return CalendarKey::Home;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return CalendarKey::Left;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return CalendarKey::Right;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return CalendarKey::Up;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return CalendarKey::Down;
    default:
        return CalendarKey::Other;
    }
}

// What only the window does after a step: the capture and the project menu.
void RunAnswer(CKalenderAnsicht& view, const CalendarInputAnswer& answer)
{
    // The HasCapture tests keep captures and releases paired: wxWidgets stacks repeated captures
    // and asserts when a window releases a mouse it does not hold.
    if (answer.captureMouse && !view.HasCapture())
        view.CaptureMouse();
    if (answer.releaseMouse && view.HasCapture())
        view.ReleaseMouse();
    // The answer's point is in client coordinates, while ShowProjectMenu expects a screen point.
    if (answer.projectMenu != CalendarInputAnswer::ProjectMenu::None)
        view.ShowProjectMenu(view.ClientToScreen(wxPoint(answer.menuAt.x, answer.menuAt.y)),
                             answer.projectMenu == CalendarInputAnswer::ProjectMenu::ProjectsWithCompact);
    if (answer.useDate)
        UseDate(answer.date);
}

// The tooltip follows the region under the mouse; a region without a text has none.
struct ToolTipState
{
    // -1 stands for no region, so the first move over an area without one changes nothing.
    int region = -1;
};

// Long tips wrap at 460 pixels (scaled), measured in the window's font.
class CToolTipWrapper : public wxTextWrapper
{
public:
    // Wrap reports its result through the two overrides below, which collect it in m_text.
    // Clearing that first lets one wrapper serve several texts.
    wxString WrapText(wxWindow* pWindow, const wxString& text, int width)
    {
        m_text.clear();
        Wrap(pWindow, text, width);
        return m_text;
    }

protected:
    void OnOutputLine(const wxString& line) override { m_text += line; }
    void OnNewLine() override { m_text += wxT('\n'); }

private:
    wxString m_text;
};

void UpdateToolTip(CKalenderAnsicht& view, ToolTipState& state, int x, int y)
{
    const int region = ToolTipRegionAt(view, x, y);
    // Within one region the tip is left alone; otherwise it would be set anew with each mouse
    // move.
    if (region == state.region)
        return;
    state.region = region;
    const CString text = region < 0 ? CString() : GetToolTipText(view, region);
    if (text.IsEmpty())
    {
        view.UnsetToolTip();
        return;
    }
    wxString lines(text.GetString());
    // The wrapper splits lines at "\n" only, so the "\r" of a Windows line end would stay in the
    // text.
    lines.Replace(wxT("\r\n"), wxT("\n"));
    CToolTipWrapper wrapper;
    view.SetToolTip(wrapper.WrapText(&view, lines, ScaleLength(460, view.GetDpi())));
}

// False where the view offers no menu of its own.
bool ShowContextMenu(CKalenderAnsicht& view, const wxPoint& clientPoint)
{
    const CalendarContextMenuRequest request = PrepareContextMenu(view, clientPoint.x, clientPoint.y);
    if (request.kind == CalendarContextMenuRequest::Kind::Entry)
    {
        CMenu holder;
        // The popup is reached through holder, so holder has to outlive its use here. Without a
        // popup the answer is still true, which keeps the pane from opening its own menu over an
        // entry.
        if (CMenu* pPopup = MakeEntryContextMenu(holder, request.project))
        {
            std::unique_ptr<wxMenu> pMenu = MakeWxMenu(*pPopup);
            // PopupMenu returns only after the menu has closed, so the menu may be destroyed at
            // the end of the block.
            view.PopupMenu(pMenu.get(), clientPoint);
        }
        return true;
    }
    if (request.kind != CalendarContextMenuRequest::Kind::Day)
        return false;
    wxMenu menu;
    for (const CalendarDayMenuItem& item : DayContextMenuItems(view.GetViewMode(), view.IsCompact()))
    {
        // Id 0 marks a separator in the day menu.
        if (item.id == 0)
            menu.AppendSeparator();
        else if (item.checkable)
            menu.AppendCheckItem(static_cast<int>(item.id), wxString(item.text.GetString()))
                ->Check(item.checked);
        else
            menu.Append(static_cast<int>(item.id), wxString(item.text.GetString()));
    }
    view.PopupMenu(&menu, clientPoint);
    return true;
}
} // namespace

// The handlers hold the view by reference and are bound on the view itself, so they go when it
// goes. The motion and leave handlers share one tooltip state, which lives as long as their
// bindings.
void BindCalendarViewInput(CKalenderAnsicht& view)
{
    auto pToolTip = std::make_shared<ToolTipState>();
    view.Bind(wxEVT_MOTION,
              [&view, pToolTip](wxMouseEvent& event)
              {
                  RunAnswer(view, OnCalendarMouseMove(view, event.GetX(), event.GetY()));
                  UpdateToolTip(view, *pToolTip, event.GetX(), event.GetY());
              });
    view.Bind(wxEVT_LEAVE_WINDOW,
              [&view, pToolTip](wxMouseEvent& event)
              {
                  OnCalendarMouseLeave(view);
                  // Forgets the region, so that coming back into the same one sets its tip again.
                  pToolTip->region = -1;
                  event.Skip();
              });
    view.Bind(wxEVT_LEFT_DOWN,
              [&view](wxMouseEvent& event)
              {
                  // The event is not skipped, so the default handling that would give the window
                  // the focus does not run. The keys need that focus.
                  view.SetFocus();
                  RunAnswer(view, OnCalendarLeftButtonDown(view, event.GetX(), event.GetY()));
              });
    view.Bind(wxEVT_LEFT_UP,
              [&view](wxMouseEvent& event)
              {
                  RunAnswer(view, OnCalendarLeftButtonUp(view));
                  event.Skip();
              });
    view.Bind(wxEVT_LEFT_DCLICK, [&view](wxMouseEvent& event)
              { RunAnswer(view, OnCalendarDoubleClick(view, event.GetX(), event.GetY())); });
    view.Bind(wxEVT_RIGHT_DOWN,
              [&view](wxMouseEvent& event)
              {
                  view.SetFocus();
                  OnCalendarRightButtonDown(view, event.GetX(), event.GetY());
                  event.Skip();
              });
    view.Bind(wxEVT_CONTEXT_MENU,
              [&view](wxContextMenuEvent& event)
              {
                  // The menu key sends no point: the menu opens at the mouse.
                  const wxPoint screen =
                      event.GetPosition() == wxDefaultPosition ? wxGetMousePosition() : event.GetPosition();
                  // Elsewhere the pane's handler decides (the docking menu along its top edge).
                  if (!ShowContextMenu(view, view.ScreenToClient(screen)))
                      event.Skip();
              });
    view.Bind(wxEVT_MOUSE_CAPTURE_LOST,
              [&view](wxMouseCaptureLostEvent&)
              {
                  // wxWidgets requires this handler of a window that captures the mouse. The drag
                  // ends here, since the button's release may no longer reach the view.
                  view.GetScrollBar().thumbDrag = false;
                  view.Refresh(false);
              });
    view.Bind(wxEVT_KEY_DOWN,
              [&view](wxKeyEvent& event)
              {
                  // A key that is not handled goes on to the default handling.
                  if (!OnCalendarKeyDown(view, CalendarKeyOf(event.GetKeyCode())).handled)
                      event.Skip();
              });
    view.Bind(
        wxEVT_MENU, [&view](wxCommandEvent&) { OnGoToRecord(view); }, static_cast<int>(ID_KALENDER_GEHE_ZU));
    view.Bind(
        wxEVT_MENU, [&view](wxCommandEvent&) { OnOpenDayView(view); },
        static_cast<int>(ID_KALENDER_TAGESANSICHT));
    view.Bind(
        wxEVT_MENU, [&view](wxCommandEvent&) { UseDate(view.GetContextDate()); },
        static_cast<int>(ID_KALENDER_DATUM_UEBERNEHMEN));
}

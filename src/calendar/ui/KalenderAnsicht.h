#pragma once
// The calendar pane's view window: it paints the whole calendar itself through the drawing
// seam into one memory bitmap per paint, polls the rebuild notice every 500 ms, scrolls
// with the wheel, follows resolution changes and tells its parent when the user chose a
// mode (EVT_CALENDAR_VIEW_CHANGED: int 1, extra long the mode).

#include "calendar/CalendarViewState.h"

#include <wx/font.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <array>

// The message number the pane knows the event by.
inline constexpr int WM_CALENDAR_VIEW_CHANGED = 0x82C1;
wxDECLARE_EVENT(EVT_CALENDAR_VIEW_CHANGED, wxCommandEvent);

class CKalenderAnsicht : public wxWindow, public CCalendarViewState
{
public:
    static constexpr int viewId = 1090;

    CKalenderAnsicht();
    ~CKalenderAnsicht() override;

    // Reads the resolution and the settings and starts the notice timer.
    bool Create(wxWindow* pParent, wxWindowID nId = viewId);

    bool HasWindow() const override { return GetHandle() != nullptr; }
    void Repaint() override { Refresh(false); }
    void NotifyViewChanged(int mode) override;

    // The project menu at the screen point; its commands come back to the view.
    void ShowProjectMenu(const wxPoint& screenPoint, bool withCompactItem);
    // The calendar as the next paint draws it.
    wxBitmap RenderCalendar();
    // One tick of the notice timer.
    void PollStatusText();

private:
    void CreateFonts();
    void DrawInto(wxDC& dc);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnDpiChanged(wxDPIChangedEvent& event);
    void OnCommand(wxCommandEvent& event);

    wxTimer m_timer;
    int m_fontDpi = 0;
    std::array<wxFont, 8> m_fonts;
};

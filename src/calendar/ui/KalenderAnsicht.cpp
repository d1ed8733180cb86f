/*
 * Gives the calendar's view state a real window: it paints, scrolls and follows size and
 * resolution, while the state classes decide what is drawn and what a command does. Create sets up
 * resolution, fonts, settings and handlers in that order and starts the timer last. Both painting
 * and RenderCalendar go through DrawInto, which first brings the resolution, the fonts and the
 * view size up to date. Menu commands arrive in OnCommand, and a newly chosen mode is posted to
 * the parent as an event.
 */
#include "calendar/ui/KalenderAnsicht.h"

#include "calendar/CalendarWalks.h"
#include "calendar/ui/CalendarViewInput.h"
#include "look/ui/WindowDpi.h"
#include "platform/wx/WxDrawingCanvas.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/utils.h>

wxDEFINE_EVENT(EVT_CALENDAR_VIEW_CHANGED, wxCommandEvent);

namespace
{
constexpr int StatusTimerId = 1;

struct FontFace
{
    CanvasFont font;
    int points;
    wxFontWeight weight;
    bool italic;
};

// The fonts in the order of their names in CanvasFont.
constexpr std::array<FontFace, 8> FontFaces{{
    {CanvasFont::Regular9, 9, wxFONTWEIGHT_NORMAL, false},
    {CanvasFont::Regular8, 8, wxFONTWEIGHT_NORMAL, false},
    {CanvasFont::SemiBold9, 9, wxFONTWEIGHT_SEMIBOLD, false},
    {CanvasFont::SemiBold13, 13, wxFONTWEIGHT_SEMIBOLD, false},
    {CanvasFont::SemiBold24, 24, wxFONTWEIGHT_SEMIBOLD, false},
    {CanvasFont::SemiBold8, 8, wxFONTWEIGHT_SEMIBOLD, false},
    {CanvasFont::Italic9, 9, wxFONTWEIGHT_NORMAL, true},
    {CanvasFont::Italic8, 8, wxFONTWEIGHT_NORMAL, true},
}};

// A COLORREF keeps red in its lowest byte: 0x000000FF is pure red and becomes wxColour(255, 0, 0).
wxColour WxColourOf(COLORREF colour)
{
    return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// A filled square of 10 by 10 pixels inside a white edge one pixel wide.
wxBitmap ProjectColourBitmap(COLORREF colour)
{
    wxBitmap bitmap(12, 12);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(WxColourOf(colour)));
    dc.DrawRectangle(1, 1, 10, 10);
    // The bitmap has to be out of the drawing context before others use it.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
} // namespace

CKalenderAnsicht::CKalenderAnsicht() : m_timer(this, StatusTimerId) {}

CKalenderAnsicht::~CKalenderAnsicht()
{
    // No tick may reach the view while it is being taken down.
    m_timer.Stop();
}

bool CKalenderAnsicht::Create(wxWindow* pParent, wxWindowID nId)
{
    // Keeps the system from erasing the background before each paint, so OnPaint has to cover the
    // whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(pParent, nId, wxDefaultPosition, wxDefaultSize,
                          wxWANTS_CHARS | wxCLIP_CHILDREN | wxTAB_TRAVERSAL | wxBORDER_NONE))
        return false;
    // CreateFonts reads this resolution, so it has to be set first.
    SetDpi(GetWindowDpi(this));
    CreateFonts();
    LoadCalendarSettings();
    Bind(wxEVT_PAINT, &CKalenderAnsicht::OnPaint, this);
    Bind(wxEVT_SIZE, &CKalenderAnsicht::OnSize, this);
    Bind(wxEVT_TIMER, &CKalenderAnsicht::OnTimer, this, StatusTimerId);
    Bind(wxEVT_MOUSEWHEEL, &CKalenderAnsicht::OnMouseWheel, this);
    Bind(wxEVT_DPI_CHANGED, &CKalenderAnsicht::OnDpiChanged, this);
    // The commands are bound as two ranges of ids. A new command has to lie within one of them to
    // reach OnCommand.
    Bind(wxEVT_MENU, &CKalenderAnsicht::OnCommand, this, CalendarCommandShowAllProjects,
         CalendarCommandHideContextProject);
    Bind(wxEVT_MENU, &CKalenderAnsicht::OnCommand, this, CalendarCommandFirstProject,
         CalendarCommandLastProject);
    BindCalendarViewInput(*this);
    m_timer.Start(500);
    return true;
}

// Sizes are computed in pixels from the view's resolution: 9 points at 96 dpi give 12.5, cut to
// 12, and 13 points give 17.83, cut to 17. At 144 dpi, 9 points give 18.
void CKalenderAnsicht::CreateFonts()
{
    const int dpi = GetDpi();
    for (size_t i = 0; i < FontFaces.size(); ++i)
    {
        const FontFace& face = FontFaces[i];
        // The em height of the font in pixels, as (dpi x points / 72 + 0.5) truncated.
        const int height = static_cast<int>(dpi * face.points / 72.0 + 0.5);
        wxFontInfo info(wxSize(0, height));
        info.FaceName(wxT("Segoe UI")).Weight(face.weight).Italic(face.italic);
        m_fonts[i] = wxFont(info);
    }
    // Lets DrawInto see when the fonts no longer fit the resolution.
    m_fontDpi = dpi;
}

// The event is posted and not sent, so the parent handles it only after the current step of the
// view has finished. CTerminkalender::OnViewChanged ignores events whose int is not 1.
void CKalenderAnsicht::NotifyViewChanged(int mode)
{
    if (GetParent() == nullptr)
        return;
    wxCommandEvent event(EVT_CALENDAR_VIEW_CHANGED, WM_CALENDAR_VIEW_CHANGED);
    event.SetInt(1);
    event.SetExtraLong(mode);
    event.SetEventObject(this);
    wxPostEvent(GetParent(), event);
}

void CKalenderAnsicht::DrawInto(wxDC& dc)
{
    const int dpi = GetWindowDpi(this);
    // Catches a change of resolution that no event has reported yet, and fonts that were never
    // made.
    if (dpi != GetDpi() || m_fontDpi != dpi || !m_fonts[0].IsOk())
    {
        SetDpi(dpi);
        CreateFonts();
    }
    const wxSize size = GetClientSize();
    // Set here as well as in OnSize, so a picture can be drawn before the first size event.
    SetViewSize(size.x, size.y);
    // The fonts at 0 and 2 are Regular9 and SemiBold9; reordering FontFaces would change which two
    // the canvas starts with.
    CWxDrawingCanvas canvas(dc, m_fonts[0], m_fonts[2]);
    for (size_t i = 0; i < FontFaces.size(); ++i)
        canvas.SetFont(FontFaces[i].font, m_fonts[i]);
    DrawCalendar(canvas);
}

wxBitmap CKalenderAnsicht::RenderCalendar()
{
    const wxSize size = GetClientSize();
    // A bitmap needs at least one pixel each way, so an empty window gives a picture of 1 by 1.
    wxBitmap bitmap(std::max(1, size.x), std::max(1, size.y));
    wxMemoryDC memory(bitmap);
    DrawInto(memory);
    memory.SelectObject(wxNullBitmap);
    return bitmap;
}

void CKalenderAnsicht::OnPaint(wxPaintEvent&)
{
    // Made even when nothing is drawn: without it Windows regards the area as still unpainted and
    // keeps asking.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // One bitmap, one blit: hovering and resizing do not flicker.
    wxBitmap bitmap(size.x, size.y);
    wxMemoryDC memory(bitmap);
    DrawInto(memory);
    dc.Blit(0, 0, size.x, size.y, &memory, 0, 0);
}

void CKalenderAnsicht::OnSize(wxSizeEvent& event)
{
    const wxSize size = GetClientSize();
    SetViewSize(size.x, size.y);
    AdaptToWidth(size.x);
    UpdateScrollRange();
    Refresh(false);
    event.Skip();
}

void CKalenderAnsicht::PollStatusText()
{
    // Repaints only when SetStatusText returns true, so a tick does not cost a paint by itself.
    if (SetStatusText(GetCalendarUpdateNotice()))
        Refresh(false);
}

void CKalenderAnsicht::OnTimer(wxTimerEvent&)
{
    PollStatusText();
}

void CKalenderAnsicht::OnMouseWheel(wxMouseEvent& event)
{
    if (!ScrollByWheel(event.GetWheelRotation()))
        event.Skip();
}

void CKalenderAnsicht::OnDpiChanged(wxDPIChangedEvent& event)
{
    // The resolution comes before the fonts, which are computed from it.
    SetDpi(GetWindowDpi(this));
    CreateFonts();
    UpdateScrollRange();
    Refresh(true);
    event.Skip();
}

void CKalenderAnsicht::OnCommand(wxCommandEvent& event)
{
    // This command only opens another menu, at the mouse and without the compact item. The others
    // go to the view state, along with whether Ctrl is held down.
    if (event.GetId() == CalendarCommandProjectMenu)
    {
        ShowProjectMenu(wxGetMousePosition(), false);
        return;
    }
    if (!OnCalendarCommand(event.GetId(), wxGetKeyState(WXK_CONTROL)))
        event.Skip();
}

void CKalenderAnsicht::ShowProjectMenu(const wxPoint& screenPoint, bool withCompactItem)
{
    wxMenu menu;
    for (const CalendarMenuItem& item : BuildProjectMenu(withCompactItem))
    {
        // Here an entry with id 0 is a caption: shown, but not selectable.
        if (item.id == 0)
        {
            menu.Append(wxID_ANY, wxString(item.text.GetString()))->Enable(false);
            continue;
        }
        auto* pItem = new wxMenuItem(&menu, item.id, wxString(item.text.GetString()), wxEmptyString,
                                     wxITEM_CHECK); // owned by the menu once appended
        // The picture is set before the item is appended, the check mark after it, once the item
        // belongs to the menu.
        if (item.hasColour)
            pItem->SetBitmap(ProjectColourBitmap(item.colour));
        menu.Append(pItem);
        pItem->Check(item.checked);
    }
    PopupMenu(&menu, ScreenToClient(screenPoint));
}

#include "viewer/ui/AdvWnd.h"

#include "foundation/system/jobs/ScopeGuard.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <atomic>

namespace
{
// Shared by every window of this base: a paint that starts while one runs is dropped.
std::atomic<unsigned char> g_paintRunning{0};
} // namespace

wxColour ColourOf(COLORREF colour)
{
    return wxColour(static_cast<unsigned char>(colour & 0xFF), static_cast<unsigned char>((colour >> 8) & 0xFF),
                    static_cast<unsigned char>((colour >> 16) & 0xFF));
}

CadvWnd::CadvWnd(wxWindow* pParent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(pParent, id, position, size, style);
}

bool CadvWnd::Create(wxWindow* pParent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    // The paint draws every pixel itself; the toolkit must not erase in between.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(pParent, id, position, size, style))
        return false;
    Bind(wxEVT_PAINT, &CadvWnd::OnPaint, this);
    Bind(wxEVT_SIZE, &CadvWnd::OnSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &CadvWnd::OnSystemColourChanged, this);
    return true;
}

void CadvWnd::OnSizeChanged()
{
    if (m_nDoubleBuffer)
        RecreateBackBuffer();
}

void CadvWnd::DrawContent(wxDC& dc, const wxRect& client)
{
    (void)dc;
    (void)client;
}

void CadvWnd::EraseBackground(wxDC& dc, const wxRect& rect)
{
    const wxColour colour = (m_nStyleFlags & styleOwnBackground) ? ColourOf(m_background)
                                                                 : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
}

void CadvWnd::EnableDoubleBuffer()
{
    if (m_nDoubleBuffer == 1)
        return;
    m_nDoubleBuffer = 1;
    RecreateBackBuffer();
}

void CadvWnd::RecreateBackBuffer()
{
    const wxSize size = GetClientSize();
    m_backBuffer = size.x > 0 && size.y > 0 ? wxBitmap(size.x, size.y) : wxNullBitmap;
    m_nDirty = 1;
}

void CadvWnd::OnPaint(wxPaintEvent& event)
{
    (void)event;
    unsigned char expected = 0;
    if (!g_paintRunning.compare_exchange_strong(expected, 1))
        return;
    CScopeGuard running([] {}, [] { g_paintRunning.exchange(0); });

    wxPaintDC dc(this);
    const wxRect client(GetClientSize());
    if (!m_nDoubleBuffer)
    {
        EraseBackground(dc, client);
        DrawContent(dc, client);
        m_nDirty = 0;
        return;
    }
    if (IsDirty() && !IsDrawingSuspended())
    {
        if (!m_backBuffer.IsOk() && client.width > 0 && client.height > 0)
            m_backBuffer = wxBitmap(client.width, client.height);
        if (m_backBuffer.IsOk())
        {
            wxMemoryDC memory(m_backBuffer);
            memory.SetPen(*wxBLACK_PEN);
            EraseBackground(memory, client);
            DrawContent(memory, client);
        }
        m_nDirty = 0;
    }
    if (m_backBuffer.IsOk())
    {
        wxMemoryDC memory(m_backBuffer);
        dc.Blit(0, 0, client.width, client.height, &memory, 0, 0, wxCOPY);
    }
}

void CadvWnd::OnSize(wxSizeEvent& event)
{
    event.Skip();
    OnSizeChanged();
}

void CadvWnd::OnSystemColourChanged(wxSysColourChangedEvent& event)
{
    event.Skip();
    if (m_nDoubleBuffer)
    {
        RecreateBackBuffer();
        Refresh(true);
    }
}

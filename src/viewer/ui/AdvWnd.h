#pragma once
// A window base with optional double buffering: with it on, a paint redraws the back
// buffer (a bitmap of the client size) only while the dirty flag is set and otherwise
// copies it unchanged. A process-wide guard drops a paint that begins while another
// paint of such a window runs further up the stack.

#include "platform/WinTypes.h"

#include <wx/bitmap.h>
#include <wx/window.h>

class CadvWnd : public wxWindow
{
public:
    // Style flag: erase with the background colour instead of the system window colour.
    static constexpr int styleOwnBackground = 2;

    CadvWnd() = default;
    CadvWnd(wxWindow* pParent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* pParent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // The owner switches double buffering on only when this answers non-zero.
    virtual int CanDoubleBuffer() { return 1; }
    // After every size change; recreates the back buffer when double-buffered.
    virtual void OnSizeChanged();
    virtual void DrawContent(wxDC& dc, const wxRect& client);
    virtual void EraseBackground(wxDC& dc, const wxRect& rect);
    virtual int IsDirty() { return m_nDirty; }
    // While non-zero the back buffer is not redrawn even when dirty.
    virtual int IsDrawingSuspended() { return 0; }

    void EnableDoubleBuffer();
    void RecreateBackBuffer();
    int GetDoubleBuffer() const { return m_nDoubleBuffer; }
    void SetDirty() { m_nDirty = 1; }
    const wxBitmap& GetBackBuffer() const { return m_backBuffer; }
    int GetStyleFlags() const { return m_nStyleFlags; }
    void SetStyleFlags(int nFlags) { m_nStyleFlags = nFlags; }
    COLORREF GetBackgroundColorRef() const { return m_background; }
    void SetBackgroundColorRef(COLORREF colour) { m_background = colour; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSystemColourChanged(wxSysColourChangedEvent& event);

    int m_nDoubleBuffer = 0;
    int m_nDirty = 0;
    wxBitmap m_backBuffer;
    int m_nStyleFlags = 1;
    COLORREF m_background = 0;
};

// The colour of a COLORREF (red in the low byte).
wxColour ColourOf(COLORREF colour);

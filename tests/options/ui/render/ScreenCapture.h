#pragma once
// What the screen shows of a window's client area, or of a rectangle of the screen, read
// back for a reviewer to look at.

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/window.h>

// The rectangle in screen coordinates.
inline wxImage CaptureScreen(const wxRect& area)
{
    wxBitmap bitmap(area.width, area.height, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

inline wxImage CaptureClient(wxWindow* pWnd)
{
    pWnd->Update();
    return CaptureScreen(wxRect(pWnd->ClientToScreen(wxPoint(0, 0)), pWnd->GetClientSize()));
}

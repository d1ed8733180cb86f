#pragma once
// What the screen shows of a window, read back for a reviewer to look at. After a
// capture GTK on the virtual display no longer shows the window's later drawing, so a
// test captures once, when the window shows what it is to be judged by.

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/window.h>

// The screen's pixels in the rectangle of screen coordinates.
inline wxImage CaptureScreen(const wxRect& rect)
{
    wxBitmap bitmap(rect.width, rect.height, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

inline wxImage CaptureClient(wxWindow* pWnd)
{
    pWnd->Update();
    return CaptureScreen(wxRect(pWnd->ClientToScreen(wxPoint(0, 0)), pWnd->GetClientSize()));
}

// The whole window, a frame's menu bar included.
inline wxImage CaptureWindow(wxWindow* pWnd)
{
    pWnd->Update();
    return CaptureScreen(pWnd->GetScreenRect());
}

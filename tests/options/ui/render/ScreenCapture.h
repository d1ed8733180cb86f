#pragma once
// What the screen shows of a window's client area, read back for a reviewer to look at.

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/window.h>

inline wxImage CaptureClient(wxWindow* pWnd)
{
    pWnd->Update();
    const wxSize size = pWnd->GetClientSize();
    const wxPoint origin = pWnd->ClientToScreen(wxPoint(0, 0));
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

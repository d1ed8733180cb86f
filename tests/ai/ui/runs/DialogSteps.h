#pragma once
// What the tests of the AI dialogs do inside a dialog's loop: press a button, type into
// an edit, read the screen back; and a clipboard of the test's own.

#include "foundation/system/desktop/Clipboard.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/window.h>

// Handled before it returns, so the next step sees its effect even on a busy machine.
inline void PressButton(wxWindow* pDialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(pDialog->FindWindow(id));
    pDialog->GetEventHandler()->ProcessEvent(event);
}

inline wxTextCtrl* EditOf(wxWindow* pDialog, int id)
{
    return dynamic_cast<wxTextCtrl*>(pDialog->FindWindow(id));
}

inline wxString TextOf(wxWindow* pDialog, int id)
{
    wxTextCtrl* pEdit = EditOf(pDialog, id);
    return pEdit != nullptr ? pEdit->GetValue() : wxString(wxT("<no edit>"));
}

inline wxImage CaptureClient(wxWindow* pWindow)
{
    pWindow->Update();
    const wxSize size = pWindow->GetClientSize();
    const wxPoint origin = pWindow->ClientToScreen(wxPoint(0, 0));
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

class FakeClipboard : public IClipboard
{
public:
    FakeClipboard() { SetClipboard(this); }
    ~FakeClipboard() override { SetClipboard(nullptr); }
    BOOL PlaceText(const CString& value) override
    {
        text = value;
        return placeable ? TRUE : FALSE;
    }
    BOOL ReadText(CString& value) override
    {
        value = text;
        return text.IsEmpty() ? FALSE : TRUE;
    }
    CString text;
    bool placeable = true;
};

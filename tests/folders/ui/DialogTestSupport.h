#pragma once
// What the tests of the small dialogs share: the open dialog of a class found among the
// top-level windows while its loop runs, clicks on its buttons, its layout findings and
// its render into the build folder.

#include "support/ControlLayoutCheck.h"
#include "support/ModalScript.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

// The shown dialog of the class; null when none is open.
template <class TDialog> TDialog* OpenDialog()
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pDialog = dynamic_cast<TDialog*>(pWindow); pDialog && pDialog->IsShown())
            return pDialog;
    return nullptr;
}

inline void ClickButton(wxWindow* pDialog, int nId)
{
    wxCommandEvent click(wxEVT_BUTTON, nId);
    click.SetEventObject(pDialog->FindWindow(nId));
    pDialog->GetEventHandler()->ProcessEvent(click);
}

// Runs the call (which opens the dialog) with the steps run from inside its loop; the
// rescue hides whatever dialog of the class is still open.
template <class TDialog, class TCall> auto RunWithScript(TCall call, std::vector<std::function<void()>> steps)
{
    CModalScript script(std::move(steps),
                        []
                        {
                            if (TDialog* pDialog = OpenDialog<TDialog>())
                                pDialog->Hide();
                        });
    const auto result = call();
    EXPECT_TRUE(script.Finished());
    return result;
}

inline bool RenderWindow(wxWindow* pWindow, const wxString& fileName)
{
    pWindow->Raise();
    pWindow->Update();
    wxTheApp->Yield(true);
    const wxSize size = pWindow->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        const wxPoint origin = pWindow->ClientToScreen(wxPoint(0, 0));
        memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    }
    return bitmap.ConvertToImage().SaveFile(fileName, wxBITMAP_TYPE_PNG);
}

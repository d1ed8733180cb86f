#pragma once
// What the tests of the parameter dialogs share beyond the small dialogs' support of
// the folder tests: the three ways of closing without OK, typing into an edit, and where
// a dialog should open over the main window.

#include "../../folders/ui/DialogTestSupport.h"

#include "panes/DialogSizeRule.h"
#include "support/ToolkitWaits.h"
#include "ui/layout/LayoutScale.h"

#include <wx/textctrl.h>

enum class CloseWay
{
    CancelButton,
    Escape,
    CloseBox
};

inline const char* CloseWayName(CloseWay way)
{
    switch (way)
    {
    case CloseWay::CancelButton:
        return "cancel button";
    case CloseWay::Escape:
        return "Escape";
    case CloseWay::CloseBox:
        return "close box";
    }
    return "";
}

inline void CloseWithout(wxDialog* pDialog, CloseWay way, int nCancelId)
{
    switch (way)
    {
    case CloseWay::CancelButton:
        ClickButton(pDialog, nCancelId);
        break;
    case CloseWay::Escape:
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(pDialog);
        pDialog->GetEventHandler()->ProcessEvent(key);
        break;
    }
    case CloseWay::CloseBox:
        pDialog->Close();
        break;
    }
}

inline wxTextCtrl* EditOf(wxWindow* pDialog, int nId)
{
    return dynamic_cast<wxTextCtrl*>(pDialog->FindWindow(nId));
}

inline wxString TextOf(wxWindow* pDialog, int nId)
{
    wxWindow* pControl = pDialog->FindWindow(nId);
    if (auto* pEdit = dynamic_cast<wxTextCtrl*>(pControl))
        return pEdit->GetValue();
    return pControl != nullptr ? pControl->GetLabel() : wxString("<none>");
}

// As the user types: the edit's change handlers hear of it.
inline void Type(wxWindow* pDialog, int nId, const wxString& text)
{
    EditOf(pDialog, nId)->SetValue(text);
}

inline void PressEnterIn(wxWindow* pDialog, int nId)
{
    wxCommandEvent enter(wxEVT_TEXT_ENTER, nId);
    enter.SetEventObject(EditOf(pDialog, nId));
    EditOf(pDialog, nId)->GetEventHandler()->ProcessEvent(enter);
}

// The top-left corner of a dialog whose template frame is the size, centred over the
// program's main window.
inline wxPoint CentredCorner(const wxSize& templateSize)
{
    const wxRect main = wxTheApp->GetTopWindow()->GetRect();
    const ScreenPoint corner = CentredOver({main.GetLeft(), main.GetTop(), main.GetRight() + 1, main.GetBottom() + 1},
                                           templateSize.x, templateSize.y);
    return {corner.X, corner.Y};
}

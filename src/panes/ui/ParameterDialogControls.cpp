/*
 * Creates the child controls of the parameter dialogs in code. Edits and the memo share one
 * template that makes the window with a themed border; there and for buttons, a failed creation
 * frees the object and answers null. A control that was made belongs to the dialog, so callers
 * must not delete it. ApplyDialogFonts reaches just the children present when it is called and
 * therefore has to follow their creation.
 */
#include "panes/ui/ParameterDialogControls.h"

#include "foundation/text/stringtables/StringTable.h"
#include "platform/MessageBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/MemoEdit.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"

#include <wx/dialog.h>

#include <algorithm>

namespace
{
constexpr COLORREF DialogGrey = RGB(240, 240, 240);

template <class Edit> Edit* MakeBorderedEdit(wxWindow* pDialog, int nId, long nStyle)
{
    auto* pEdit = new Edit; // a child of the dialog once made
    if (!pEdit->Create(pDialog, nId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       nStyle | wxBORDER_THEME))
    {
        delete pEdit;
        return nullptr;
    }
    return pEdit;
}
} // namespace

void UseDialogFace(wxWindow* pDialog)
{
    pDialog->SetBackgroundColour(wxColour(GetRValue(DialogGrey), GetGValue(DialogGrey), GetBValue(DialogGrey)));
}

CTransparentStatic* MakeDialogLabel(wxWindow* pDialog, int nId, const wchar_t* text)
{
    auto* pLabel = new CTransparentStatic(pDialog, nId, wxString(text)); // a child of the dialog
    pLabel->m_crBackground = DialogGrey;
    return pLabel;
}

CEditEx* MakeDialogEdit(wxWindow* pDialog, int nId)
{
    // Without wxTE_PROCESS_ENTER the edit would send no wxEVT_TEXT_ENTER, and the handler below
    // would not run.
    CEditEx* pEdit = MakeBorderedEdit<CEditEx>(pDialog, nId, wxTE_PROCESS_ENTER);
    if (pEdit == nullptr)
        return nullptr;
    // The framework's dialogs close with OK on Enter in a one-line edit.
    pEdit->Bind(wxEVT_TEXT_ENTER,
                [pDialog](wxCommandEvent&)
                {
                    // Enter is sent on as a command with the id IDOK. ProcessEvent handles it at
                    // once, so the dialog may already be closing when the lambda returns.
                    wxCommandEvent ok(wxEVT_MENU, IDOK);
                    ok.SetEventObject(pDialog);
                    pDialog->GetEventHandler()->ProcessEvent(ok);
                });
    return pEdit;
}

CMemoEdit* MakeDialogMemo(wxWindow* pDialog, int nId)
{
    return MakeBorderedEdit<CMemoEdit>(pDialog, nId, wxTE_MULTILINE);
}

CMFCButton* MakeDialogButton(wxWindow* pDialog, int nId, const wchar_t* caption, UINT nTooltipId)
{
    auto* pButton = new CMFCButton; // a child of the dialog once made
    if (!pButton->Create(pDialog, nId, wxString(caption)))
    {
        delete pButton;
        return nullptr;
    }
    pButton->SetTooltip(LoadResString(nTooltipId));
    return pButton;
}

void ApplyDialogFonts(wxWindow* pDialog, std::initializer_list<int> fixedPitchIds)
{
    // A listed id that belongs to no child has no effect.
    for (wxWindow* pChild : pDialog->GetChildren())
        SetWindowUiFont(pDialog, pChild,
                        std::find(fixedPitchIds.begin(), fixedPitchIds.end(), pChild->GetId()) != fixedPitchIds.end());
}

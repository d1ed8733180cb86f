/*
 * Moves existing child controls to rectangles given in dialog units; the dialog's font has to be
 * set first, and an id without a control is passed over.
 */
#include "look/frame/ui/PaneDialogLayout.h"

#include "look/LanguageText.h"

#include <wx/window.h>

#include <algorithm>

void PlaceDialogControl(wxWindow* pDialog, const DialogPlacement& placement)
{
    wxWindow* pControl = pDialog->FindWindow(placement.Id);
    if (pControl == nullptr)
        return;
    const wxPoint origin = pDialog->ConvertDialogToPixels(wxPoint(placement.X, placement.Y));
    const wxSize size = pDialog->ConvertDialogToPixels(wxSize(placement.Width, placement.Height));
    // A native control is never drawn lower than it needs; the rows keep their tops.
    pControl->InvalidateBestSize();
    // A rectangle 28 pixels high becomes 34 if the control's best height is 34; the width stays as
    // given.
    pControl->SetSize(origin.x, origin.y, size.x, std::max(size.y, pControl->GetBestSize().y));
}

wxString PickLanguageWxText(LPCWSTR german, LPCWSTR english, LPCWSTR french)
{
    return wxString(PickLanguageText(german, english, french).GetString());
}

#pragma once
// The controls of the pane dialogs at fixed rectangles in dialog units, each at least as
// high as it needs to be drawn whole.

#include "platform/WinTypes.h"

#include <wx/string.h>

class wxWindow;

// The text of the current user-interface language, for a control.
wxString PickLanguageWxText(LPCWSTR german, LPCWSTR english, LPCWSTR french);

struct DialogPlacement
{
    int Id;
    int X, Y, Width, Height;
};

template <unsigned N> void PlaceDialogControls(wxWindow* pDialog, const DialogPlacement (&placements)[N]);
void PlaceDialogControl(wxWindow* pDialog, const DialogPlacement& placement);

template <unsigned N> void PlaceDialogControls(wxWindow* pDialog, const DialogPlacement (&placements)[N])
{
    for (const DialogPlacement& placement : placements)
        PlaceDialogControl(pDialog, placement);
}

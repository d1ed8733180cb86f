#pragma once
// Rectangles in dialog units, the measure of dialog templates: a quarter of the dialog
// font's average character width across and an eighth of its height down, so a dialog
// laid out in them grows with its font.

#include <wx/gdicmn.h>

class wxWindow;

// Moves the control to the rectangle, converted in the dialog's font.
void PlaceControlInDialogUnits(wxWindow* pDialog, wxWindow* pControl, const wxRect& units);

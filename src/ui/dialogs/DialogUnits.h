#pragma once
// Rectangles in dialog units, the measure of dialog templates: a quarter of the dialog
// font's average character width across and an eighth of its height down, so a dialog
// laid out in them grows with its font.

#include "ui/dialogs/DialogUnitAxis.h"

#include <wx/gdicmn.h>

class wxWindow;

// Moves the control to the rectangle, converted in the dialog's font.
void PlaceControlInDialogUnits(wxWindow* pDialog, wxWindow* pControl, const wxRect& units);
// The same with the columns and rows of the axes given.
void PlaceControlInDialogUnits(wxWindow* pControl, const wxRect& units, const CDialogUnitAxis& columns,
                               const CDialogUnitAxis& rows);
// The axes in the dialog's font (four units across are its average character width, eight
// down its height), moved where a control needs more.
CDialogUnitAxis DialogUnitColumns(wxWindow* pDialog, std::vector<DialogUnitNeed> needs);
CDialogUnitAxis DialogUnitRows(wxWindow* pDialog, std::vector<DialogUnitNeed> needs);

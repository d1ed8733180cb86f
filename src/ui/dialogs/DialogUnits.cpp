/*
 * Turns rectangles in dialog units into pixel positions and sizes for controls. One way asks the
 * dialog for a plain conversion; the other uses a column and a row axis, built here from the
 * dialog's font, that make room for controls needing more pixels.
 */
#include "ui/dialogs/DialogUnits.h"

#include <wx/window.h>

void PlaceControlInDialogUnits(wxWindow* pDialog, wxWindow* pControl, const wxRect& units)
{
    const wxPoint origin = pDialog->ConvertDialogToPixels(units.GetPosition());
    const wxSize size = pDialog->ConvertDialogToPixels(units.GetSize());
    pControl->SetSize(origin.x, origin.y, size.x, size.y);
}

void PlaceControlInDialogUnits(wxWindow* pControl, const wxRect& units, const CDialogUnitAxis& columns,
                               const CDialogUnitAxis& rows)
{
    // Both edges are converted and the size is their difference, since a shift on the axis can
    // fall between them; converting the width alone would miss it.
    const int left = columns.ToPixels(units.x);
    const int top = rows.ToPixels(units.y);
    pControl->SetSize(left, top, columns.ToPixels(units.x + units.width) - left,
                      rows.ToPixels(units.y + units.height) - top);
}

CDialogUnitAxis DialogUnitColumns(wxWindow* pDialog, std::vector<DialogUnitNeed> needs)
{
    return CDialogUnitAxis(pDialog->ConvertDialogToPixels(wxSize(4, 0)).x, 4, std::move(needs));
}

CDialogUnitAxis DialogUnitRows(wxWindow* pDialog, std::vector<DialogUnitNeed> needs)
{
    return CDialogUnitAxis(pDialog->ConvertDialogToPixels(wxSize(0, 8)).y, 8, std::move(needs));
}

#include "ui/dialogs/DialogUnits.h"

#include <wx/window.h>

void PlaceControlInDialogUnits(wxWindow* pDialog, wxWindow* pControl, const wxRect& units)
{
    const wxPoint origin = pDialog->ConvertDialogToPixels(units.GetPosition());
    const wxSize size = pDialog->ConvertDialogToPixels(units.GetSize());
    pControl->SetSize(origin.x, origin.y, size.x, size.y);
}

/*
 * Hides a dialog's control by id; an id that is not found is ignored.
 */
#include "ui/dialogs/DialogItems.h"

#include "ui/layout/LiveWindow.h"

#include <wx/window.h>

void HideDlgItem(wxWindow* pDialog, int nId)
{
    if (wxWindow* pControl = FindChildById(pDialog, nId))
        pControl->Hide();
}

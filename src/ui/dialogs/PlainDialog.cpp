/*
 * Puts an input check before the base's OK and answers the registered update command with a
 * refresh.
 */
#include "ui/dialogs/PlainDialog.h"

#include "ui/controls/RegisteredCommands.h"
#include "ui/dialogs/DialogUnits.h"

CPlainDialog::CPlainDialog(UINT nIDTemplate, wxWindow* pParentWnd) : CKDialogEx(nIDTemplate, pParentWnd)
{
    Bind(EVT_REGISTERED_COMMAND, &CPlainDialog::OnRegisteredCommand, this);
}

void CPlainDialog::OnOK()
{
    if (CheckInput())
        CKDialogEx::OnOK();
}

void CPlainDialog::OnRegisteredCommand(wxCommandEvent& event)
{
    // The id is looked up at run time, so the handler is bound to the event type alone and
    // compares here.
    if (static_cast<UINT>(event.GetId()) == GetRegisteredCommandId(KelmoUpdateDocument))
    {
        RefreshFromDocument();
        return;
    }
    event.Skip();
}

void CPlainDialog::PlaceInDialogUnits(int nId, int x, int y, int width, int height)
{
    // An id without a control is passed over.
    if (wxWindow* pControl = FindWindow(nId))
        PlaceControlInDialogUnits(this, pControl, wxRect(x, y, width, height));
}

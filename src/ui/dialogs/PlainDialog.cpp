#include "ui/dialogs/PlainDialog.h"

#include "ui/controls/RegisteredCommands.h"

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
    if (static_cast<UINT>(event.GetId()) == GetRegisteredCommandId(KelmoUpdateDocument))
    {
        RefreshFromDocument();
        return;
    }
    event.Skip();
}

void CPlainDialog::PlaceInDialogUnits(int nId, int x, int y, int width, int height)
{
    if (wxWindow* pControl = FindWindow(nId))
    {
        const wxPoint origin = ConvertDialogToPixels(wxPoint(x, y));
        const wxSize size = ConvertDialogToPixels(wxSize(width, height));
        pControl->SetSize(origin.x, origin.y, size.x, size.y);
    }
}

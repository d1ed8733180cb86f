#pragma once
// The small dialogs that take a few values without a layout of their own: a request of
// the project windows to show their data anew ("KELMOUPDATEDOCUMENT") reaches the
// dialog's refresh and goes no further, and OK closes the dialog only when its check of
// the input accepts it. Notifications and the window's end take the base's way.

#include "ui/dialogs/KDialogEx.h"

class CPlainDialog : public CKDialogEx
{
public:
    explicit CPlainDialog(UINT nIDTemplate, wxWindow* pParentWnd = nullptr);

    void OnOK() override;

protected:
    // Whether OK may close the dialog; the base accepts everything.
    virtual bool CheckInput() { return true; }
    // Shows the data anew; nothing in the base.
    virtual void RefreshFromDocument() {}
    // Places the control at a rectangle given in dialog units.
    void PlaceInDialogUnits(int nId, int x, int y, int width, int height);

private:
    void OnRegisteredCommand(wxCommandEvent& event);
};

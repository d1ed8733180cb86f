#pragma once
// The framework's exchange helpers that the dialogs and forms use. Each does nothing
// when the dialog has no control with the id.

#include "platform/CString.h"
#include "platform/wx/DataExchange.h"

// The control's text (edit, combo box or label).
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A whole number written "%d"; a text that is none shows "Enter an integer." and puts
// the focus on the edit.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// 0 off, 1 on, 2 undecided; a value outside 0 to 2 shows as 0.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the selected entry of a combo box or list, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// The text of a combo box; loading a drop-down list selects the first entry that
// begins with the text (case ignored).
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);

// Binds the control object to the dialog's control with the id, once: a pointer that
// is still null gets the control when it is of that class.
template <class TControl> void DDX_Control(CDataExchange* pDX, int nIDC, TControl*& pControl)
{
    if (pControl == nullptr)
        pControl = dynamic_cast<TControl*>(pDX->PrepareCtrl(nIDC));
}

#pragma once
// The text a control shows, whatever kind of control it is: the value of an edit or
// combo box, the selected entry of a drop-down list, else the label.

#include "platform/CString.h"

class wxWindow;

CString GetControlText(const wxWindow* pControl);
// Sets an edit's value without telling its change handlers, as code does.
void SetControlText(wxWindow* pControl, const CString& text);

#pragma once
// A field made in code with an empty place, which the layout sets later.

#include "platform/CString.h"

class CNotifyChangeEdit;
class wxWindow;

// A bordered multi-line field in the tab order with the system message font and a
// white background; FALSE, with no font set, when it can't be made.
BOOL CreateEditEx(CNotifyChangeEdit& edit, const CString& text, wxWindow* pParent, int nId);

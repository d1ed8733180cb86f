#pragma once
// The state of one command's menu item or button while the program asks who handles
// it. The window layer implements it for real items; probes implement it to learn
// what a handler would show.

#include "platform/WinTypes.h"

class CCmdUI
{
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE) = 0;
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1) = 0;
    virtual void SetRadio(BOOL bOn = TRUE) = 0;
    virtual void SetText(LPCTSTR lpszText) = 0;
};

#pragma once
// The kind of field that holds a number.

#include "ui/controls/NotifyChangeEdit.h"

class CBaseNumEdit : public CNotifyChangeEdit
{
public:
    BOOL IsNumberEdit() const override { return TRUE; }
    COLORREF GetStateTextColor() const override = 0;

protected:
    CBaseNumEdit() = default;
};

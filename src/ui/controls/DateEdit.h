#pragma once
// The date field that writes its text in the canonical form when the focus leaves, and
// a text that is no date as "ää.ää.ääää".

#include "ui/controls/DateEditBase.h"

class CDateEdit : public CDateEditBase
{
public:
    CDateEdit() = default;

protected:
    CString BuildPartPattern(const COleDateTime& date) const override;
    void ShowWheelResult(const COleDateTime& value, bool bParsed) override;
    void OnKillFocus(wxFocusEvent& event) override;
};

#pragma once
// The date field that keeps its text as typed. Despite its name it shows and edits the
// date only.

#include "ui/controls/DateEditBase.h"

class CDateTimeEdit : public CDateEditBase
{
public:
    CDateTimeEdit() = default;

protected:
    CString BuildPartPattern(const COleDateTime& date) const override;
    void ShowWheelResult(const COleDateTime& value, bool bParsed) override;
};

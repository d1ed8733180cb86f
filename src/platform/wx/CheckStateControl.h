#pragma once
// A control of the program's own that holds a check state (0 off, 1 on, 2 undecided),
// so that the check exchange reaches it as it reaches a native check box.

class ICheckStateControl
{
public:
    virtual ~ICheckStateControl() = default;
    virtual int GetCheck() const = 0;
    virtual void SetCheck(int nCheck) = 0;
};

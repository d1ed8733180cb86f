#pragma once
// The multi-line field, fed from a list of lines; Enter starts a new line in it.

#include "platform/Arrays.h"
#include "ui/controls/NotifyChangeEdit.h"

class CMemoEdit : public CNotifyChangeEdit
{
public:
    CMemoEdit() = default;

    // Each line followed by "\r\n", given to SetValue; no lines give the empty text.
    void SetLines(const CStringArray& lines);

    bool WantsReturn() const override { return true; }
};

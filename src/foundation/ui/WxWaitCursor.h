#pragma once
// The desktop's busy cursor over every window of the program; calls nest.

#include "foundation/system/desktop/WaitCursor.h"

class CWxWaitCursor : public IWaitCursor
{
public:
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
};

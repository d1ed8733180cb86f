#pragma once
// The progress window as long walks over the tree see it: a bar with range, step and
// position, a line of text, a message pump that keeps the user interface alive and
// may mark the window cancelled. The window layer implements it; core code never
// sees the window itself.

#include "platform/CString.h"

class IProgressWindow
{
public:
    virtual ~IProgressWindow() = default;

    virtual void SetRange(int lower, int upper) = 0;
    virtual void SetStep(int step) = 0;
    // Answers the previous position.
    virtual int SetPos(int position) = 0;
    // Advances the bar by one step; answers the previous position.
    virtual int StepIt() = 0;
    virtual void SetText(const CString& text) = 0;
    // Handles pending messages; a click on the cancel button or Esc marks the window cancelled.
    virtual void PumpMessages() = 0;
    virtual int IsCancelled() const = 0;
};

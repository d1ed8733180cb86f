#pragma once
// What long work on the user-interface thread needs of the window that shows its
// progress: a bar with a range and a step, a text, the pumping of waiting messages
// between the steps, and whether the user cancelled. Core code reaches the window only
// through this interface; the window layer implements it.

#include "platform/CString.h"

class IProgressWindow
{
public:
    virtual ~IProgressWindow() = default;

    // The work sets the range 0 to the number of its steps.
    virtual void SetRange(int nLower, int nUpper) = 0;
    // Answers the previous step.
    virtual int SetStep(int nStep) = 0;
    // Answers the previous position.
    virtual int SetPos(int nPos) = 0;
    // SetPos of the position plus the step.
    virtual int StepIt() = 0;
    // May be skipped when the last text is still fresh.
    virtual void SetText(const CString& text) = 0;
    // Handles what is waiting; the user may cancel meanwhile.
    virtual void PumpMessages() = 0;
    // Read after PumpMessages: the work stops, or skips its remaining steps, when set.
    virtual BOOL Cancelled() const = 0;
};

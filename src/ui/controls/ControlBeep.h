#pragma once
// The beep with which a control refuses a keystroke. On the desktop it rings the
// display's bell; a test records the beeps instead.

#include "platform/WinTypes.h"

#include <vector>

// The type is 0 for the plain beep or MB_ICONWARNING for the warning beep; the display
// has one bell for both.
void MessageBeep(UINT type);

// While alive, beeps are recorded here instead of ringing.
class ScopedBeepRecorder
{
public:
    ScopedBeepRecorder();
    ~ScopedBeepRecorder();
    ScopedBeepRecorder(const ScopedBeepRecorder&) = delete;
    ScopedBeepRecorder& operator=(const ScopedBeepRecorder&) = delete;

    // The type of each beep, in order.
    const std::vector<UINT>& Beeps() const { return m_beeps; }
    void Clear() { m_beeps.clear(); }

private:
    friend void MessageBeep(UINT type);
    std::vector<UINT> m_beeps;
    ScopedBeepRecorder* m_previous;
};

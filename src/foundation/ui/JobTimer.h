#pragma once
// The main window's job timer: every 100 ms one tick of the job list.

#include <wx/timer.h>

class CJobTimer : public wxTimer
{
public:
    static constexpr int PeriodMs = 100;

    void StartTicking() { Start(PeriodMs); }
    // Runs at most one due job; whether one ran does not matter here.
    void Notify() override;
};

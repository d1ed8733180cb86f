#pragma once
// The main window's job timer: every 100 ms one tick of the job list. While a hold
// exists the ticks run no job, as a modal wait that drops timer messages needs.

#include <wx/timer.h>

class CJobTimer : public wxTimer
{
public:
    static constexpr int PeriodMs = 100;

    // Holds the ticks of every job timer for its lifetime; holds may nest.
    class CHold
    {
    public:
        CHold();
        CHold(const CHold&) = delete;
        CHold& operator=(const CHold&) = delete;
        ~CHold();
    };
    static bool IsHeld();

    void StartTicking() { Start(PeriodMs); }
    // Runs at most one due job; whether one ran does not matter here.
    void Notify() override;
};

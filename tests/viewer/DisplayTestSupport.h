/*
 * Ties a display state to a fake clock and to a window that only notes what it is asked. Tick()
 * moves the clock and calls the state's timer entry, the state calls back into the window, and a
 * test reads the public fields afterwards. The test marking and source work alike, with answers
 * the test sets beforehand.
 */
#pragma once
// A window that records what the display's state asks of it, and a state of 400 x 300
// pixels with an image loaded, for tables of transitions under the fake clock.

#include "foundation/system/jobs/FakeTime.h"
#include "viewer/BitmapDisplayState.h"
#include "viewer/FotoKennzeichnung.h"

#include <vector>

// Nothing is fed back to the state: releasing the capture sends no OnCaptureLost, and killing the
// timer only clears a flag.
class CRecordingWindow : public IBitmapDisplayWindow
{
public:
    void InvalidateDisplay() override { ++invalidations; }
    void CaptureMouseInput() override { captured = true; }
    void ReleaseMouseInput() override { captured = false; }
    void ShowCursor(DisplayCursor cursor) override { cursors.push_back(cursor); }
    void StartHoldTimer(int periodMs) override
    {
        timerRunning = true;
        lastPeriod = periodMs;
    }
    void KillHoldTimer() override { timerRunning = false; }
    void QueueSmoothing() override { ++smoothings; }
    bool HasParentWindow() const override { return hasParent; }
    int SendStepDocument(int direction) override
    {
        steps.push_back(direction);
        return stepAnswer;
    }
    void SendSelectNext() override { ++selectNext; }
    void SendSelectPrev() override { ++selectPrev; }
    int CurrentClientHeight() const override { return clientHeight; }

    int invalidations = 0;
    bool captured = false;
    std::vector<DisplayCursor> cursors;
    bool timerRunning = false;
    int lastPeriod = 0;
    int smoothings = 0;
    bool hasParent = true;
    std::vector<int> steps;
    int stepAnswer = 0;
    int selectNext = 0;
    int selectPrev = 0;
    int clientHeight = 300;
};

// The state after a load into a drawn window of 400 x 300.
struct LoadedDisplay
{
    LoadedDisplay(int imageWidth, int imageHeight)
    {
        // The client size has to be stored first, as the fit is worked out from it: 800 x 600
        // gives zoom 0.5.
        state.StoreClientSize(400, 300);
        state.FitLoadedImage(imageWidth, imageHeight);
        state.EnterIdleState();
    }
    // Ticks of the 10 ms timer.
    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            // The clock moves first, so OnTimer sees the time of this tick. It is called even
            // while timerRunning is false.
            clock.Advance(10);
            state.OnTimer();
        }
    }

    CFakeClock clock;
    CRecordingWindow window;
    // Declared after window, which therefore exists before the state is built on it and is
    // destroyed later.
    CBitmapDisplayState state{window};
};

class CTestMarking : public CFotoKennzeichnung
{
public:
    explicit CTestMarking(RECT bounds) : m_bounds(bounds) {}
    // Hands the corners back unsorted, so a test can give them in reverse.
    void GetBounds(RECT& bounds) override { bounds = m_bounds; }
    CString GetLabel() override { return L"Marke"; }
    void SetBounds(const RECT& bounds) override { m_bounds = bounds; }
    int IsRectangle() override { return 1; }

private:
    RECT m_bounds;
};

class CTestMarkingSource : public CFotoMarkingSource
{
public:
    // pNew is not cleared, so a repeated call gives the same marking, or null when the test set
    // none.
    CFotoKennzeichnung* TakeNewMarking() override { return pNew; }
    void OnIdle() override { ++idles; }
    void OnMarkingFinished() override { ++finished; }
    void BeginMarking(CString fileName) override { begun.push_back(fileName); }
    void FillMarkingList(CFotoKennzeichnungArray& markings) override
    {
        for (CFotoKennzeichnung* p : fill)
            markings.Add(p);
    }

    CFotoKennzeichnung* pNew = nullptr;
    std::vector<CFotoKennzeichnung*> fill;
    std::vector<CString> begun;
    int idles = 0;
    int finished = 0;
};

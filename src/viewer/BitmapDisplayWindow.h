#pragma once
// What the image display's state asks of its window. The window side answers with wx;
// the tests answer with a recorder, so every transition runs without a display.

enum class DisplayCursor
{
    Arrow,
    Cross
};

class IBitmapDisplayWindow
{
public:
    virtual ~IBitmapDisplayWindow() = default;

    // Sets the dirty flag and invalidates the control and its children with erasing.
    virtual void InvalidateDisplay() = 0;
    virtual void CaptureMouseInput() = 0;
    // Only when the control holds the capture.
    virtual void ReleaseMouseInput() = 0;
    // The cursor shown before is remembered.
    virtual void ShowCursor(DisplayCursor cursor) = 0;
    // Timer 1 of the control, repeating with the period.
    virtual void StartHoldTimer(int periodMs) = 0;
    virtual void KillHoldTimer() = 0;
    // Points the smoothing at the display copy and this control and queues the one
    // smoothing job.
    virtual void QueueSmoothing() = 0;
    virtual bool HasParentWindow() const = 0;
    // Asks the parent to select the next (+1) or previous (-1) document; its answer,
    // non-zero when it selected another one.
    virtual int SendStepDocument(int direction) = 0;
    // To the application's main window.
    virtual void SendSelectNext() = 0;
    virtual void SendSelectPrev() = 0;
    // The height of the client area now, not the one stored at the last drawing.
    virtual int CurrentClientHeight() const = 0;
};

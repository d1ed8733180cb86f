#pragma once
// How the small parameter dialogs size and place themselves, as pure functions that
// their windows call. A size notification of height 0 (the reset that every data
// exchange asks for) gives the middle of the layout's range, capped at 500 x 600 but
// never below the minimum; any other size is clamped into the range.

struct DialogSizeLimits
{
    int MinWidth = 0;
    int MaxWidth = 0;
    int MinHeight = 0;
    int MaxHeight = 0;
};

struct DialogSize
{
    int Width = 0;
    int Height = 0;
    bool operator==(const DialogSize&) const = default;
};

constexpr int ResetWidthCap = 500;
constexpr int ResetHeightCap = 600;

// The client size the dialog takes, given the notification's height and the current
// client size.
DialogSize DialogClientSize(const DialogSizeLimits& limits, int nNotifiedHeight, DialogSize client);

struct ScreenRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct ScreenPoint
{
    int X = 0;
    int Y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The top-left corner that centres a window of the size over the main window, in
// integer division as the coordinates are whole pixels.
ScreenPoint CentredOver(const ScreenRect& mainWindow, int nWidth, int nHeight);

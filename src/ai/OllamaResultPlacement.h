#pragma once
// What the AI result window keeps outside itself: its placement in the application
// profile (section "COllamaResultFrame"), shared by every result window, the last one to
// close writing it; and the page file of a Markdown answer.

#include "platform/CString.h"

#include <functional>

struct ResultWindowRect
{
    int Left = 120;
    int Top = 120;
    int Right = 900;
    int Bottom = 660;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

struct ResultWindowPlacement
{
    // The default rectangle, or the saved normal rectangle when Valid.
    ResultWindowRect Rect;
    bool Maximized = false;
    // A saved placement that can be applied.
    bool Valid = false;
};

// Smaller saved rectangles are ignored, and smaller windows save nothing.
inline constexpr int ResultWindowMinWidth = 240;
inline constexpr int ResultWindowMinHeight = 180;

// The saved placement when there is one of at least the least size that lies at least in
// part on a monitor (the test is the caller's); else the default rectangle, not valid.
ResultWindowPlacement ReadResultWindowPlacement(const std::function<bool(const ResultWindowRect&)>& liesOnMonitor);

// Writes the normal rectangle and the maximised state; false, with nothing written, for a
// rectangle below the least size.
bool SaveResultWindowPlacement(const ResultWindowRect& normal, bool maximized);

// The text as UTF-8 without byte-order mark, the file created or emptied first; true when
// it was opened and written.
bool WriteUtf8TextFile(const CString& path, const CString& text);

// A new file of its own in the program's private temporary folder, created exclusively,
// holding the page as UTF-8; its full path, or empty when it cannot be made.
CString WriteResultPageFile(const CString& html);

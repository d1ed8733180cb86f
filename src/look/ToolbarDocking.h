#pragma once
// Where each classic tool bar was left, kept in the profile section "Toolbar" per bar
// number %d (0 to 4):
//   "Dock%d"  0 floating, else the side it is docked at as the dock bar's id: 59419 top,
//             59420 left, 59421 right, 59422 bottom; missing reads -1
//   "Rect%d"  "%d,%d,%d,%d": left, top, width and height in screen coordinates of the
//             floating frame (floating) or of the bar (docked)
// A stored place never puts a bar off the screens or below 40 x 20: a floating rectangle
// that meets no work area docks the bar at the top, a smaller one is enlarged.

#include "platform/CString.h"
#include "platform/Geometry.h"

#include <functional>

class IToolbarProfile;

enum class ToolbarDockSide
{
    Top,
    Left,
    Right,
    Bottom,
    Floating,
};

inline constexpr int DockBarTopId = 59419;
inline constexpr int DockBarLeftId = 59420;
inline constexpr int DockBarRightId = 59421;
inline constexpr int DockBarBottomId = 59422;
inline constexpr int LeastFloatingWidth = 40;
inline constexpr int LeastFloatingHeight = 20;

struct ToolbarPlace
{
    ToolbarDockSide side = ToolbarDockSide::Top;
    // Floating: the frame's screen rectangle.
    RECT rect;

    friend bool operator==(const ToolbarPlace&, const ToolbarPlace&) = default;
};

// "%d,%d,%d,%d" of left, top, width and height.
CString FormatToolbarRect(const RECT& rect);
// Four integers separated by commas into left, top, width and height; false otherwise.
bool ParseToolbarRect(const CString& text, int& left, int& top, int& width, int& height);

// Whether a screen rectangle meets the work area of a display.
using WorkAreaTest = std::function<bool(const RECT& rect)>;

// The place bar nBar is to take. Without a profile: the top.
ToolbarPlace ReadToolbarPlace(IToolbarProfile* pProfile, int nBar, const WorkAreaTest& meetsWorkArea);
// Writes "Dock%d" and "Rect%d" of a docked or floating bar. Nothing without a profile.
void WriteToolbarPlace(IToolbarProfile* pProfile, int nBar, const ToolbarPlace& place);

#pragma once
// The colours of the main window's flat look in its five themes (0 light, 1 blue, 2 green,
// 3 warm sand, 4 lavender), chosen by g_nColorTheme (ColourTheme.h) on every read, and the
// dark look of the black design. Panes, tabs, bars and the ribbon take their colours from
// here; so do the group frames of the classic tool bars and the frame attributes that a
// window manager would be given. Colours are COLORREF values, red in the low byte.

#include "platform/WinTypes.h"

#include <array>

struct ThemeColours
{
    // Bars, pane captions, the tab area, inactive tabs, the caption bar.
    COLORREF Background = 0;
    // The surface of the active tab.
    COLORREF Window = 0;
    // All one-pixel frames and lines.
    COLORREF Border = 0;
    // A hot element's fill.
    COLORREF Hover = 0;
    // A pressed or checked element's fill, the highlighted menu item.
    COLORREF Pressed = 0;
    // A checked button's frame, the active tab's strip, the application button's face.
    COLORREF Accent = 0;
    COLORREF MenuBackground = 0;
    // Active captions and tabs, highlighted menu items, the caption bar.
    COLORREF Text = 0;
    // Inactive pane captions and tabs.
    COLORREF TextSecondary = 0;

    friend bool operator==(const ThemeColours&, const ThemeColours&) = default;
};

inline constexpr int ThemeCount = 5;
// By theme number.
extern const std::array<ThemeColours, ThemeCount> g_themeColours;

// The theme's column; a number other than 1 to 4 gives the light one.
const ThemeColours& ThemeColoursFor(int nTheme);
// The column of g_nColorTheme as it is now.
const ThemeColours& CurrentThemeColours();
// The background of the current theme; needs no window.
COLORREF GetThemeBackgroundColor();
// Our own dark colours for the black design, which leaves g_nColorTheme as it is.
const ThemeColours& DarkThemeColours();

// The frame and title of a titled group on a classic tool bar.
struct ToolbarGroupColours
{
    COLORREF Pen = 0;
    COLORREF Fill = 0;
    COLORREF Title = 0;

    friend bool operator==(const ToolbarGroupColours&, const ToolbarGroupColours&) = default;
};

// In the flat look, from its background and accent, per channel: pen (9 B + 11 A) / 20,
// fill (21 B + 4 A) / 25, title A.
ToolbarGroupColours FlatToolbarGroupColours(COLORREF background, COLORREF accent);
// In any other look, from the bar's face K: dark when 3 red + 6 green + blue < 1280; pen
// (K + 27) / 2, plus 114 when dark; fill (84 K + 4080) / 100 when dark, else
// (84 K + 432) / 100; title white when dark, else 0x1B1B1B.
ToolbarGroupColours ToolbarGroupColoursOnFace(COLORREF face);

// One attribute of a top-level window's frame as a window manager takes it.
struct WindowFrameAttribute
{
    DWORD Attribute = 0;
    DWORD Value = 0;

    friend bool operator==(const WindowFrameAttribute&, const WindowFrameAttribute&) = default;
};

// In the order they are set: 33 rounded corners (2), 34 the border 0xE0E0E0 in every theme,
// 35 the caption in the current theme's background, 36 the caption text 0x1B1B1B.
std::array<WindowFrameAttribute, 4> WindowFrameAttributes();

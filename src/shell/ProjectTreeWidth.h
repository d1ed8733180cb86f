#pragma once
// The one width of the project tree's column in pixels, shared by the tree views and
// the project windows and stored by the main window.

inline constexpr int DefaultProjectTreeWidth = 300;

extern constinit int g_nProjectTreeWidth;

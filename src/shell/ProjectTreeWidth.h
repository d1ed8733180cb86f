#pragma once
// The one width of the project tree's column in pixels, shared by the tree views and
// the project windows and stored by the main window.

inline constexpr int DefaultProjectTreeWidth = 300;

extern constinit int g_nProjectTreeWidth;

// The width read from "MainFrame"/"ProjektTreeSizeX": below 50 the start value 300,
// above 2000 the upper bound.
int StoredProjectTreeWidth(int stored);
// The width a tree column is given: within 50 and 2000.
int BoundedProjectTreeWidth(int width);

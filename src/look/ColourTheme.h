#pragma once
// The main window's colour theme, which windows painted in code read on every paint to
// choose their accent colours: 1 blue, 2 green, 3 warm sand, 4 lavender; any other value
// is the default theme. The look commands set it; it is 0 at start.

extern int g_nColorTheme;

int ColourTheme();

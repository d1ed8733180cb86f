#pragma once
// Colours as the controls keep them (COLORREF) and as the toolkit paints them, and the
// system colours that the controls start from.

#include "platform/WinTypes.h"

#include <wx/colour.h>

constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;

// The desktop's colour for that role; black for an index without one.
COLORREF GetSysColor(int nIndex);

wxColour ToWxColour(COLORREF colour);
COLORREF FromWxColour(const wxColour& colour);

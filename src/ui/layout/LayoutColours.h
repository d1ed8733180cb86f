#pragma once
// The named colours of the layout unit, parsed from their hexadecimal texts when the
// program starts. The layouts use one of them: mid grey frames their debug drawing.

#include "platform/WinTypes.h"

enum class LayoutColour
{
    Aqua,
    Black,
    Blue,
    Cornsilk,
    DarkGray,
    DarkGreen,
    DarkRed,
    DeepSkyBlue,
    DodgerBlue,
    Gold,
    Gray,
    Green,
    HotPink,
    LightBlue,
    LightGreen,
    LightPink,
    Maroon,
    MidGray,
    Navy,
    Olive,
    Orange,
    Pink,
    Red,
    Silver,
    SteelBlue,
    PaleCyan,
    White,
    Yellow,
    // Further names for colours above.
    SecondNavy,
    SecondCornsilk,
    SecondDeepSkyBlue,
    SecondWhite,
    SecondBlack,
    Count
};

COLORREF GetLayoutColour(LayoutColour colour);

// The unit's interface number, drawn from the program-wide counter at start-up.
int GetLayoutInterfaceId();

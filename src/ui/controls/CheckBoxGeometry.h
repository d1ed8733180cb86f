#pragma once
// Where the check box paints its parts and in which colours: pure functions of the
// client rectangle, the label's size and the state, shared by the painting and its tests.

#include "platform/Geometry.h"

struct CheckBoxPoint
{
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const CheckBoxPoint&, const CheckBoxPoint&) = default;
};

struct CheckBoxGeometry
{
    RECT box;              // the rounded box
    CheckBoxPoint tick[3]; // the tick's polyline
    RECT label;            // where the label is drawn, centred vertically
    RECT focus;            // the label's own extent, framed when focused
};

// The box is 18 pixels when the client is at least 20 high, else 2 less than the
// height but at least 14; it sits 2 pixels in from the left, centred vertically.
CheckBoxGeometry GetCheckBoxGeometry(const RECT& client, const SIZE& textSize);

struct CheckBoxColours
{
    COLORREF fill;
    COLORREF outline;
    COLORREF label;
};

CheckBoxColours GetCheckBoxColours(BOOL bChecked, BOOL bEnabled);

// The colour of the tick.
constexpr COLORREF CheckBoxTickColour = RGB(255, 255, 255);
// The background behind box and label until the owner sets another.
constexpr COLORREF CheckBoxDefaultBackColour = RGB(240, 240, 240);

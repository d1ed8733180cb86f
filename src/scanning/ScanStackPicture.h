#pragma once
// The page-stack picture of the scan status window as plain shapes in drawing order, so
// that what it shows can be checked without a window: one page for continuous scanning,
// a dashed page with a plus sign before a new main document, and a stack with a badge
// counting the pages of the current one. Colours are ARGB.

#include "platform/CString.h"

#include <cstdint>
#include <vector>

enum class StackPen
{
    none,
    solid,
    dashed,
    dotted,
};

struct StackPoint
{
    double x = 0;
    double y = 0;
    friend bool operator==(const StackPoint&, const StackPoint&) = default;
};

struct StackShape
{
    enum class Kind
    {
        rectangle, // Points[0] top left, Points[1] bottom right
        triangle,  // three points
        line,      // from Points[0] to Points[1]
        circle,    // the bounding square, as a rectangle
        text,      // centred in the bounding box of Points[0] and Points[1]
    };
    Kind kind = Kind::rectangle;
    std::vector<StackPoint> Points;
    bool Filled = false;
    std::uint32_t Fill = 0; // for text: the colour of the letters
    StackPen Pen = StackPen::none;
    std::uint32_t PenColour = 0;
    double PenWidth = 0;
    CString Text;
    double TextHeight = 0; // pixels; bold
};

// Nothing for an empty area.
std::vector<StackShape> BuildScanStackPicture(int width, int height, bool connected, int pages);

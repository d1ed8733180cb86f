#pragma once
// The program's one headless drawing seam: painted controls lay out and draw through it,
// so their geometry is a pure function that tests read back on a recording canvas, and
// the window side draws the same calls with a graphics context. Lengths are pixels.

#include "platform/CString.h"

struct CanvasColour
{
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    bool operator==(const CanvasColour&) const = default;
};

struct CanvasRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CanvasRect&) const = default;
};

struct CanvasPoint
{
    int x = 0;
    int y = 0;
    bool operator==(const CanvasPoint&) const = default;
};

// Shapes that are placed between pixels (half a pen inside a rectangle, a chevron's tips).
struct CanvasPointF
{
    double x = 0;
    double y = 0;
    bool operator==(const CanvasPointF&) const = default;
};

struct CanvasRectF
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const CanvasRectF&) const = default;
};

enum class CanvasFont
{
    Dialog,
    SemiBold,
    // Fonts of the controls drawn entirely in code, named by weight and size in points.
    Regular9,
    Regular8,
    SemiBold9,
    SemiBold13,
    SemiBold24,
    SemiBold8,
    Italic9,
    Italic8,
};

enum CanvasTextFlags : unsigned
{
    CanvasTextLeft = 0,
    CanvasTextCentre = 1,
    CanvasTextVerticalCentre = 2,
    CanvasTextSingleLine = 4,
    CanvasTextWordWrap = 8,
    CanvasTextEllipsis = 16,
    CanvasTextRight = 32,
};

class IDrawingCanvas
{
public:
    virtual ~IDrawingCanvas() = default;

    // A pen width of 0 draws no outline.
    virtual void RoundedRectangle(const CanvasRect& rect, int radius, CanvasColour fill, CanvasColour outline,
                                  int penWidth) = 0;
    virtual void Ellipse(const CanvasRect& rect, CanvasColour fill, CanvasColour outline, int penWidth) = 0;
    virtual void Line(CanvasPoint from, CanvasPoint to, CanvasColour colour, int penWidth) = 0;
    // A pen width of 0: filled only.
    virtual void Polygon(const CanvasPoint* points, int count, CanvasColour fill, CanvasColour outline,
                         int penWidth) = 0;
    // Transparent background; the flags combine CanvasTextFlags.
    virtual void Text(const CString& text, const CanvasRect& rect, CanvasFont font, CanvasColour colour,
                      unsigned flags) = 0;
    virtual int TextWidth(const CString& text, CanvasFont font) = 0;
    // The height the text needs when wrapped into that width.
    virtual int TextHeight(const CString& text, CanvasFont font, int width) = 0;

    // A radius of 0 gives a plain rectangle.
    virtual void FillRoundedRect(const CanvasRectF& rect, double radius, CanvasColour fill) = 0;
    // The pen is centred on the rectangle's edge.
    virtual void StrokeRoundedRect(const CanvasRectF& rect, double radius, CanvasColour outline,
                                   double penWidth) = 0;
    // An open line through the points with round caps and joins.
    virtual void Polyline(const CanvasPointF* points, int count, CanvasColour colour, double penWidth) = 0;
    // Drawing stays inside the rectangle (and inside the clips pushed before) until PopClip.
    virtual void PushClip(const CanvasRect& rect) = 0;
    virtual void PopClip() = 0;
};

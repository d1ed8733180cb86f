#pragma once
// The program's one headless drawing seam: painted controls lay out and draw through it,
// so their geometry is a pure function that tests read back on a recording canvas, and
// the window side draws the same calls with a graphics context. Lengths are pixels.
//
// The device operations at the end (device facts, fonts by face and height, text at a
// point, pen lines, pictures from files) are what the framework's device context (CDC)
// draws through; the window side draws them with the device context's own calls, so
// that they reach printers and PostScript output as well as the screen.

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

// What a device context reports of its device: the resolution in dots per inch, the
// drawable size in device units and whether the device is a printer.
struct CanvasDeviceFacts
{
    int dpiX = 96;
    int dpiY = 96;
    int width = 0;
    int height = 0;
    bool printing = false;
    bool operator==(const CanvasDeviceFacts&) const = default;
};

// A font as the device context asks for it. The height follows the framework's rule: a
// negative value is the character height, a positive one the cell height, 0 the
// device's default size; all in device units. An empty face is the device's default font.
struct CanvasDeviceFont
{
    CString face;
    int height = 0;
    int weight = 400;
    bool italic = false;
    bool operator==(const CanvasDeviceFont&) const = default;
};

struct CanvasSize
{
    int width = 0;
    int height = 0;
    bool operator==(const CanvasSize&) const = default;
};

// A picture file's size in pixels and the resolution stored with it (0 when none is).
struct CanvasPicture
{
    int width = 0;
    int height = 0;
    double dpiX = 0;
    double dpiY = 0;
    bool operator==(const CanvasPicture&) const = default;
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

    virtual CanvasDeviceFacts GetDeviceFacts() = 0;
    // The extent of the text in one line: its width and the font's line height.
    virtual CanvasSize DeviceTextExtent(const CString& text, const CanvasDeviceFont& font) = 0;
    // The text with its top-left corner at the point, transparent background.
    virtual void DeviceText(const CString& text, CanvasPoint at, const CanvasDeviceFont& font,
                            CanvasColour colour) = 0;
    virtual void DeviceLine(CanvasPoint from, CanvasPoint to, CanvasColour colour, int penWidth) = 0;
    // False when the local file cannot be read as a picture.
    virtual bool GetPictureFacts(const CString& path, CanvasPicture& picture) = 0;
    // The picture scaled into the rectangle, on white where it is transparent.
    virtual void StretchPicture(const CString& path, const CanvasRect& rect) = 0;
};

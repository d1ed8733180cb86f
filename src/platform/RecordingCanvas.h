/*
 * Turns each drawing call into a CanvasCall appended to one list, so a test can paint a control
 * and then check what was drawn, in which order and where. Measuring and fact queries are answered
 * by fixed arithmetic or from members the test fills in, and they leave no entry in the list.
 * Values that the painting code depends on, such as the device facts and pictures, therefore have
 * to be set before it runs. Of then picks the calls of one kind out of the list.
 */
#pragma once
// A canvas that keeps every call, for tests of painted controls' geometry. Text is
// measured as 7 pixels a character and 16 a line. Device text in a font of height h is
// measured as |h| / 2 a character and |h| a line (the default font as above); the device
// facts and the pictures it knows are the test's to set.

#include "platform/DrawingCanvas.h"

#include <map>
#include <string>
#include <vector>

// One recorded call. The kind tells which of the other members carry meaning; the rest keep their
// defaults. The recording methods use designated initialisers, which C++ requires in declaration
// order, so moving a member here means reordering those too.
struct CanvasCall
{
    enum Kind
    {
        RoundedRectangle,
        Ellipse,
        Line,
        Polygon,
        Text,
        FillRoundedRect,
        StrokeRoundedRect,
        Polyline,
        PushClip,
        PopClip,
        DeviceText,
        DeviceLine,
        StretchPicture,
    };
    // Each member starts empty, so a call names only what it records.
    Kind kind = RoundedRectangle;
    // Integer geometry; the calls that take CanvasRectF or CanvasPointF fill rectF, radiusF,
    // penWidthF and pointsF instead, so a test must read the set that fits the kind.
    CanvasRect rect{};
    int radius = 0;
    CanvasColour fill{};
    // Also holds the single colour of lines, polylines and both sorts of text; fill stays at its
    // default for them.
    CanvasColour outline{};
    int penWidth = 0;
    // The two ends of a line in the order from, to; the corners of a polygon; or the one position
    // of a device text.
    std::vector<CanvasPoint> points{};
    // The drawn text, or the path of a stretched picture.
    CString text{};
    CanvasFont font = CanvasFont::Dialog;
    unsigned flags = 0;
    CanvasRectF rectF{};
    double radiusF = 0;
    double penWidthF = 0;
    std::vector<CanvasPointF> pointsF{};
    CanvasDeviceFont deviceFont{};
};

class CRecordingCanvas : public IDrawingCanvas
{
public:
    // In call order, and never cleared here: a test that paints twice on one canvas finds both
    // paintings unless it empties the list between them.
    std::vector<CanvasCall> calls;

    void RoundedRectangle(const CanvasRect& rect, int radius, CanvasColour fill, CanvasColour outline,
                          int penWidth) override
    {
        calls.push_back({.kind = CanvasCall::RoundedRectangle,
                         .rect = rect,
                         .radius = radius,
                         .fill = fill,
                         .outline = outline,
                         .penWidth = penWidth});
    }
    void Ellipse(const CanvasRect& rect, CanvasColour fill, CanvasColour outline, int penWidth) override
    {
        calls.push_back({.kind = CanvasCall::Ellipse,
                         .rect = rect,
                         .fill = fill,
                         .outline = outline,
                         .penWidth = penWidth});
    }
    void Line(CanvasPoint from, CanvasPoint to, CanvasColour colour, int penWidth) override
    {
        calls.push_back(
            {.kind = CanvasCall::Line, .outline = colour, .penWidth = penWidth, .points = {from, to}});
    }
    void Polygon(const CanvasPoint* points, int count, CanvasColour fill, CanvasColour outline, int penWidth) override
    {
        // The points are copied, so the caller's array may go once the call returns.
        calls.push_back({.kind = CanvasCall::Polygon,
                         .fill = fill,
                         .outline = outline,
                         .penWidth = penWidth,
                         .points = std::vector<CanvasPoint>(points, points + count)});
    }
    void Text(const CString& text, const CanvasRect& rect, CanvasFont font, CanvasColour colour,
              unsigned flags) override
    {
        calls.push_back({.kind = CanvasCall::Text,
                         .rect = rect,
                         .outline = colour,
                         .text = text,
                         .font = font,
                         .flags = flags});
    }
    int TextWidth(const CString& text, CanvasFont) override { return 7 * text.GetLength(); }
    // Rounds the number of lines up and breaks between any two characters, not at words. For 25
    // characters in a width of 70, 10 fit a line, (25 + 9) / 10 gives 3 lines and the height is
    // 48. An empty text has height 0.
    int TextHeight(const CString& text, CanvasFont, int width) override
    {
        // At least one character a line, which also keeps the division below from dividing by zero
        // for a narrow, zero or negative width.
        const int perLine = width > 7 ? width / 7 : 1;
        return 16 * ((text.GetLength() + perLine - 1) / perLine);
    }

    void FillRoundedRect(const CanvasRectF& rect, double radius, CanvasColour fill) override
    {
        calls.push_back(
            {.kind = CanvasCall::FillRoundedRect, .fill = fill, .rectF = rect, .radiusF = radius});
    }
    void StrokeRoundedRect(const CanvasRectF& rect, double radius, CanvasColour outline, double penWidth) override
    {
        calls.push_back({.kind = CanvasCall::StrokeRoundedRect,
                         .outline = outline,
                         .rectF = rect,
                         .radiusF = radius,
                         .penWidthF = penWidth});
    }
    void Polyline(const CanvasPointF* points, int count, CanvasColour colour, double penWidth) override
    {
        calls.push_back({.kind = CanvasCall::Polyline,
                         .outline = colour,
                         .penWidthF = penWidth,
                         .pointsF = std::vector<CanvasPointF>(points, points + count)});
    }
    void PushClip(const CanvasRect& rect) override
    {
        // The clip is only noted, not applied: calls inside it are recorded with their full
        // rectangles, and nothing checks that pushes and pops pair up.
        calls.push_back({.kind = CanvasCall::PushClip, .rect = rect});
    }
    void PopClip() override { calls.push_back({.kind = CanvasCall::PopClip}); }

    CanvasDeviceFacts deviceFacts{};
    // The picture files the canvas can read, by path.
    std::map<std::wstring, CanvasPicture> pictures;

    CanvasDeviceFacts GetDeviceFacts() override { return deviceFacts; }
    CanvasSize DeviceTextExtent(const CString& text, const CanvasDeviceFont& font) override
    {
        // The sign of the height is dropped, so -12 and 12 measure alike: five characters give 30
        // by 12.
        const int height = font.height < 0 ? -font.height : font.height;
        if (height == 0)
            return {7 * text.GetLength(), 16};
        // A height of 1 would halve to 0, so the character width is held at 1 or more there. Odd
        // heights round down: 13 gives 6.
        return {(height > 1 ? height / 2 : 1) * text.GetLength(), height};
    }
    void DeviceText(const CString& text, CanvasPoint at, const CanvasDeviceFont& font,
                    CanvasColour colour) override
    {
        calls.push_back({.kind = CanvasCall::DeviceText,
                         .outline = colour,
                         .points = {at},
                         .text = text,
                         .deviceFont = font});
    }
    void DeviceLine(CanvasPoint from, CanvasPoint to, CanvasColour colour, int penWidth) override
    {
        calls.push_back(
            {.kind = CanvasCall::DeviceLine, .outline = colour, .penWidth = penWidth, .points = {from, to}});
    }
    // Answers from the test's map without touching the disk. The path must match the key exactly,
    // case included; for an unknown path the result is false and picture stays as it was.
    bool GetPictureFacts(const CString& path, CanvasPicture& picture) override
    {
        const auto found = pictures.find(std::wstring(path.GetString()));
        if (found == pictures.end())
            return false;
        picture = found->second;
        return true;
    }
    void StretchPicture(const CString& path, const CanvasRect& rect) override
    {
        // Recorded whether or not the path is in the map of pictures.
        calls.push_back({.kind = CanvasCall::StretchPicture, .rect = rect, .text = path});
    }

    // Copies of the calls of one kind, in the order they were made; later drawing doesn't change
    // the result.
    std::vector<CanvasCall> Of(CanvasCall::Kind kind) const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : calls)
            if (call.kind == kind)
                found.push_back(call);
        return found;
    }
};

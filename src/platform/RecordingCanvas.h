#pragma once
// A canvas that keeps every call, for tests of painted controls' geometry. Text is
// measured as 7 pixels a character and 16 a line.

#include "platform/DrawingCanvas.h"

#include <vector>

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
    };
    Kind kind = RoundedRectangle;
    CanvasRect rect;
    int radius = 0;
    CanvasColour fill;
    CanvasColour outline;
    int penWidth = 0;
    std::vector<CanvasPoint> points;
    CString text;
    CanvasFont font = CanvasFont::Dialog;
    unsigned flags = 0;
    CanvasRectF rectF;
    double radiusF = 0;
    double penWidthF = 0;
    std::vector<CanvasPointF> pointsF;
};

class CRecordingCanvas : public IDrawingCanvas
{
public:
    std::vector<CanvasCall> calls;

    void RoundedRectangle(const CanvasRect& rect, int radius, CanvasColour fill, CanvasColour outline,
                          int penWidth) override
    {
        CanvasCall call;
        call.kind = CanvasCall::RoundedRectangle;
        call.rect = rect;
        call.radius = radius;
        call.fill = fill;
        call.outline = outline;
        call.penWidth = penWidth;
        calls.push_back(call);
    }
    void Ellipse(const CanvasRect& rect, CanvasColour fill, CanvasColour outline, int penWidth) override
    {
        CanvasCall call;
        call.kind = CanvasCall::Ellipse;
        call.rect = rect;
        call.fill = fill;
        call.outline = outline;
        call.penWidth = penWidth;
        calls.push_back(call);
    }
    void Line(CanvasPoint from, CanvasPoint to, CanvasColour colour, int penWidth) override
    {
        CanvasCall call;
        call.kind = CanvasCall::Line;
        call.points = {from, to};
        call.outline = colour;
        call.penWidth = penWidth;
        calls.push_back(call);
    }
    void Polygon(const CanvasPoint* points, int count, CanvasColour fill, CanvasColour outline, int penWidth) override
    {
        CanvasCall call;
        call.kind = CanvasCall::Polygon;
        call.points.assign(points, points + count);
        call.fill = fill;
        call.outline = outline;
        call.penWidth = penWidth;
        calls.push_back(call);
    }
    void Text(const CString& text, const CanvasRect& rect, CanvasFont font, CanvasColour colour,
              unsigned flags) override
    {
        CanvasCall call;
        call.kind = CanvasCall::Text;
        call.rect = rect;
        call.text = text;
        call.font = font;
        call.outline = colour;
        call.flags = flags;
        calls.push_back(call);
    }
    int TextWidth(const CString& text, CanvasFont) override { return 7 * text.GetLength(); }
    int TextHeight(const CString& text, CanvasFont, int width) override
    {
        const int perLine = width > 7 ? width / 7 : 1;
        return 16 * ((text.GetLength() + perLine - 1) / perLine);
    }

    void FillRoundedRect(const CanvasRectF& rect, double radius, CanvasColour fill) override
    {
        CanvasCall call;
        call.kind = CanvasCall::FillRoundedRect;
        call.rectF = rect;
        call.radiusF = radius;
        call.fill = fill;
        calls.push_back(call);
    }
    void StrokeRoundedRect(const CanvasRectF& rect, double radius, CanvasColour outline, double penWidth) override
    {
        CanvasCall call;
        call.kind = CanvasCall::StrokeRoundedRect;
        call.rectF = rect;
        call.radiusF = radius;
        call.outline = outline;
        call.penWidthF = penWidth;
        calls.push_back(call);
    }
    void Polyline(const CanvasPointF* points, int count, CanvasColour colour, double penWidth) override
    {
        CanvasCall call;
        call.kind = CanvasCall::Polyline;
        call.pointsF.assign(points, points + count);
        call.outline = colour;
        call.penWidthF = penWidth;
        calls.push_back(call);
    }
    void PushClip(const CanvasRect& rect) override
    {
        CanvasCall call;
        call.kind = CanvasCall::PushClip;
        call.rect = rect;
        calls.push_back(call);
    }
    void PopClip() override
    {
        CanvasCall call;
        call.kind = CanvasCall::PopClip;
        calls.push_back(call);
    }

    std::vector<CanvasCall> Of(CanvasCall::Kind kind) const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : calls)
            if (call.kind == kind)
                found.push_back(call);
        return found;
    }
};

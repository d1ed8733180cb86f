// The device context's pens, brushes and shapes on the recording canvas: what is
// selected comes back, lines take the pen's colour, width and style, shapes the
// brush's fill and the pen's outline, and a context without output draws none of it.
#include "platform/DC.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace
{
using Points = std::vector<CanvasPoint>;

TEST(DeviceContextPens, LinesTakeTheSelectedPen)
{
    CRecordingCanvas canvas;
    CDC dc(&canvas);
    CPen red;
    ASSERT_TRUE(red.CreatePen(PS_SOLID, 3, RGB(255, 0, 0)));
    CPen dashed;
    ASSERT_TRUE(dashed.CreatePen(PS_DASH, 0, RGB(0, 0, 255)));
    // The answer is the pen selected before. It is kept so that the last step can put the device's
    // own pen back.
    CPen* pDefault = dc.SelectObject(&red);
    ASSERT_NE(pDefault, nullptr) << "the device's own pen comes first";
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    EXPECT_EQ(dc.SelectObject(&dashed), &red);
    // This line starts at (3, 4), where the one before ended. With the dashed pen it is recorded
    // as a DeviceDashedLine, so it is missing from the solid lines below.
    dc.LineTo(5, 6);
    EXPECT_EQ(dc.SelectObject(pDefault), &dashed);
    dc.LineTo(7, 8);

    const std::vector<CanvasCall> solid = canvas.Of(CanvasCall::DeviceLine);
    ASSERT_EQ(solid.size(), 2u);
    EXPECT_EQ(solid[0].points, (Points{{1, 2}, {3, 4}}));
    EXPECT_EQ(solid[0].outline, (CanvasColour{255, 0, 0}));
    EXPECT_EQ(solid[0].penWidth, 3);
    // The second solid line is the third one drawn, from (5, 6) to (7, 8), after the default pen
    // came back.
    EXPECT_EQ(solid[1].outline, (CanvasColour{0, 0, 0})) << "the default pen is black";
    EXPECT_EQ(solid[1].penWidth, 1);
    const std::vector<CanvasCall> dashes = canvas.Of(CanvasCall::DeviceDashedLine);
    ASSERT_EQ(dashes.size(), 1u);
    EXPECT_EQ(dashes[0].points, (Points{{3, 4}, {5, 6}}));
    EXPECT_EQ(dashes[0].outline, (CanvasColour{0, 0, 255}));
    EXPECT_EQ(dashes[0].penWidth, 1) << "width 0 is one device unit";
}

TEST(DeviceContextPens, WhatIsNotCreatedIsNotSelected)
{
    CRecordingCanvas canvas;
    CDC dc(&canvas);
    CPen unknownStyle;
    // A style that CreatePen refuses leaves the pen without a handle to select, just like the pen
    // below on which nothing was called.
    EXPECT_FALSE(unknownStyle.CreatePen(5, 1, RGB(1, 2, 3)));
    EXPECT_EQ(dc.SelectObject(&unknownStyle), nullptr);
    CPen none;
    EXPECT_EQ(dc.SelectObject(&none), nullptr);
    // The cast picks the overload for pens, since a bare null pointer does not say which kind of
    // object is meant.
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
    CBrush noBrush;
    EXPECT_EQ(dc.SelectObject(&noBrush), nullptr);
    // Each selection above was refused with a null answer, so the rectangle must still show the
    // pen and brush the context started with.
    dc.Rectangle(0, 0, 4, 4);
    const std::vector<CanvasCall> shapes = canvas.Of(CanvasCall::DeviceRectangle);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].outline, (CanvasColour{0, 0, 0}));
    EXPECT_EQ(shapes[0].fill, (CanvasColour{255, 255, 255})) << "the default brush is white";
}

TEST(DeviceContextPens, ShapesAreFilledWithTheBrushAndOutlinedWithThePen)
{
    CRecordingCanvas canvas;
    CDC dc(&canvas);
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, RGB(0, 128, 0));
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(RGB(10, 20, 30)));
    dc.SelectObject(&pen);
    CBrush* pDefault = dc.SelectObject(&brush);
    ASSERT_NE(pDefault, nullptr);
    // The position is set before the shapes and used by the LineTo after them. If a shape moved
    // it, that line would not start at (9, 9).
    dc.MoveTo(9, 9);
    dc.Rectangle(1, 2, 30, 40);
    dc.Ellipse(5, 6, 9, 10);
    const POINT corners[] = {{0, 0}, {10, 0}, {10, 10}};
    EXPECT_TRUE(dc.Polygon(corners, 3));
    // One corner makes no polygon. The call answers FALSE and records nothing, so only the
    // triangle is counted below.
    EXPECT_FALSE(dc.Polygon(corners, 1));
    dc.LineTo(20, 20);

    const CanvasColour green{0, 128, 0};
    const CanvasColour fill{10, 20, 30};
    ASSERT_EQ(canvas.Of(CanvasCall::DeviceRectangle).size(), 1u);
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceRectangle)[0].rect, (CanvasRect{1, 2, 30, 40}));
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceRectangle)[0].fill, fill);
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceRectangle)[0].outline, green);
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceRectangle)[0].penWidth, 2);
    ASSERT_EQ(canvas.Of(CanvasCall::DeviceEllipse).size(), 1u);
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceEllipse)[0].rect, (CanvasRect{5, 6, 9, 10}));
    ASSERT_EQ(canvas.Of(CanvasCall::DevicePolygon).size(), 1u);
    EXPECT_EQ(canvas.Of(CanvasCall::DevicePolygon)[0].points, (Points{{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(canvas.Of(CanvasCall::DevicePolygon)[0].fill, fill);
    ASSERT_EQ(canvas.Of(CanvasCall::DeviceLine).size(), 1u);
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceLine)[0].points[0], (CanvasPoint{9, 9}))
        << "shapes keep the position";
    // The brush comes back as the one selected before, so it stayed selected through the shapes
    // and the line.
    EXPECT_EQ(dc.SelectObject(pDefault), &brush);
}

TEST(DeviceContextPens, TheBackgroundModeIsKept)
{
    CRecordingCanvas canvas;
    CDC dc(&canvas);
    // A new context starts with OPAQUE, and setting a mode answers the one it replaces.
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
}

TEST(DeviceContextPens, WithoutOutputNoShapeIsDrawn)
{
    CRecordingCanvas attribute;
    // Only the attribute canvas is given, so the context can answer questions about a device but
    // has nowhere to draw.
    CDC dc(nullptr, &attribute);
    CPen dashed;
    dashed.CreatePen(PS_DASH, 1, RGB(0, 0, 0));
    dc.SelectObject(&dashed);
    dc.MoveTo(0, 0);
    // The drawing calls report success without an output, so code that checks their result runs on
    // as if it had drawn.
    EXPECT_TRUE(dc.LineTo(5, 5));
    EXPECT_TRUE(dc.Rectangle(0, 0, 5, 5));
    EXPECT_TRUE(dc.Ellipse(0, 0, 5, 5));
    const POINT corners[] = {{0, 0}, {5, 0}, {5, 5}};
    EXPECT_TRUE(dc.Polygon(corners, 3));
    // The shapes must not fall back to the attribute canvas, which serves for facts alone.
    EXPECT_TRUE(attribute.calls.empty());
}
} // namespace

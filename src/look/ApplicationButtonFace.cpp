/*
 * Works out where the button's face lies and which shade it has, then paints it as one rounded
 * rectangle with fill and border in the same colour. The drawing function relies on the two
 * others, so they can also be used without a canvas.
 */
#include "look/ApplicationButtonFace.h"

#include "look/CanvasColours.h"

#include <algorithm>

namespace
{
// The corner ellipse is 4 by 4.
constexpr int FaceCornerRadius = 2;

COLORREF ShiftChannels(COLORREF colour, int shift)
{
    // The sum is formed as an int and clamped before it goes back into a byte; otherwise 10 - 25
    // would wrap round to 241 instead of stopping at 0.
    const auto channel = [shift](BYTE x) { return static_cast<BYTE>(std::clamp(x + shift, 0, 255)); };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}
} // namespace

bool ApplicationButtonFaceRect(const CanvasRect& element, CanvasRect& face)
{
    // The face is written even when the result is false. The smallest element that passes is 9 by
    // 7, which leaves a face of 5 by 5.
    face = {element.left + 2, element.top + 1, element.right - 2, element.bottom - 1};
    return face.Width() > 4 && face.Height() > 4;
}

COLORREF ApplicationButtonFaceColour(COLORREF accent, ApplicationButtonState state)
{
    switch (state)
    {
    case ApplicationButtonState::Pressed:
        return ShiftChannels(accent, -25);
    case ApplicationButtonState::Highlighted:
        return ShiftChannels(accent, 18);
    case ApplicationButtonState::Normal:
        break;
    }
    return accent;
}

void DrawApplicationButtonFace(IDrawingCanvas& canvas, const CanvasRect& element,
                               ApplicationButtonState state, COLORREF accent)
{
    CanvasRect face;
    if (!ApplicationButtonFaceRect(element, face))
        return;
    const CanvasColour colour = ToCanvasColour(ApplicationButtonFaceColour(accent, state));
    canvas.RoundedRectangle(face, FaceCornerRadius, colour, colour, 1);
}

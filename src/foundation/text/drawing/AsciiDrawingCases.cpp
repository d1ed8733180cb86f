/*
 * Draws one fixed picture and holds the rows expected from it, so a change to either needs the
 * matching change to the other.
 */
#include "foundation/text/drawing/AsciiDrawingCases.h"

#include "foundation/text/drawing/AsciiDrawing.h"

namespace
{
// Rows 1 and 7 are empty but present, because drawing further down creates them.
constexpr const wchar_t* kRows[] = {
    L"  Test",
    L"",
    L"    +--------------+",
    L"    |              |",
    L"    |              |",
    L"    |              |",
    L"    +--------------+",
    L"",
    L"       ----------",
    L"     |",
    L"     |",
    L"     |",
};
} // namespace

void DrawSelfTestPicture(CAsciiDrawing& drawing)
{
    drawing.PutText(2, 0, L"Test");
    drawing.DrawRectangle(4, 2, 19, 6);
    drawing.HorizontalLine(7, 8, 10);
    drawing.VerticalLine(5, 9, 3);
}

std::span<const wchar_t* const> SelfTestPictureRows()
{
    return kRows;
}

/*
 * Draws the shared picture and compares a copy of its lines with the expected rows, failing on the
 * first difference.
 */
#include "foundation/text/drawing/AsciiDrawingSelfTests.h"

#include "foundation/text/drawing/AsciiDrawing.h"
#include "foundation/text/drawing/AsciiDrawingCases.h"

BOOL CTest_AsciiDrawing::Test()
{
    CAsciiDrawing drawing;
    DrawSelfTestPicture(drawing);
    CStringArray lines;
    lines.Copy(drawing.GetLines());
    const std::span<const wchar_t* const> expected = SelfTestPictureRows();
    // Compared first, so the loop below never reads past the drawn rows.
    if (lines.GetSize() != static_cast<INT_PTR>(expected.size()))
        return FALSE;
    for (size_t i = 0; i < expected.size(); ++i)
        if (lines[static_cast<INT_PTR>(i)] != expected[i])
            return FALSE;
    return TRUE;
}

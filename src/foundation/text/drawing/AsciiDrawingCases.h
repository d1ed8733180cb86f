#pragma once
// The drawing of the character-drawing self-test and the rows it must give, shared by
// the built-in self-test and the unit tests.

#include <span>

class CAsciiDrawing;

// "Test" at column 2 of row 0, the box from (4, 2) to (19, 6), a horizontal line of
// 10 at column 7 of row 8, a vertical line of 3 at column 5 from row 9.
void DrawSelfTestPicture(CAsciiDrawing& drawing);
std::span<const wchar_t* const> SelfTestPictureRows();

/*
 * Builds scanner pages in memory for the fake device's feeder: the shaped pages go through
 * FakeFrame, while FailingStart leaves the frame unset and gives only a start status.
 */
#pragma once
// The fake device's three small frames and a feeder of numbered pages.

#include "platform/sane/FakeSaneDevice.h"

#include <initializer_list>

// The bytes are not checked against bytesPerLine times height, so the caller must keep them in
// step. A frame comes out marked as the last of its page; a pass with more to follow needs
// last_frame cleared afterwards.
inline FakeSanePage FakeFrame(SANE_Frame format, int depth, int width, int height, int bytesPerLine,
                              std::initializer_list<SANE_Byte> bytes)
{
    FakeSanePage page;
    page.parameters.format = format;
    page.parameters.last_frame = SANE_TRUE;
    page.parameters.depth = depth;
    page.parameters.pixels_per_line = width;
    page.parameters.lines = height;
    page.parameters.bytes_per_line = bytesPerLine;
    page.bytes = bytes;
    return page;
}

inline FakeSanePage LineartFrame()
{
    // Ten pixels take two bytes a row, so the low six bits of each row's second byte are padding.
    return FakeFrame(SANE_FRAME_GRAY, 1, 10, 2, 2, {0b10110000, 0b11000000, 0b00001111, 0b01000000});
}

inline FakeSanePage GreyFrame()
{
    return FakeFrame(SANE_FRAME_GRAY, 8, 3, 2, 3, {10, 20, 30, 40, 50, 60});
}

inline FakeSanePage ColourFrame()
{
    return FakeFrame(SANE_FRAME_RGB, 8, 3, 2, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
}

// A 1 x 1 grey page whose only pixel is its number.
inline FakeSanePage NumberedPage(SANE_Byte number)
{
    return FakeFrame(SANE_FRAME_GRAY, 8, 1, 1, 1, {number});
}

inline FakeSanePage FailingStart(SANE_Status status)
{
    FakeSanePage page;
    page.startStatus = status;
    return page;
}

#pragma once
// A SANE frame as the bitmap block a Windows scanner driver hands over: the 40-byte
// header, the colour table (2 entries for 1 bit, 256 grey entries for 8-bit grey, none
// for 24 bit) and the rows bottom-up, each padded to 4 bytes. SANE's lineart has 1 for
// black; the block's palette has black at index 0, so the bits are turned over.
// 16-bit samples keep their high byte.

#include <sane/sane.h>

#include <cstdint>
#include <vector>

// Empty when the frame's format or depth has no block form (separate colour passes).
std::vector<std::uint8_t> MakeDibFromFrame(const SANE_Parameters& parameters, const std::vector<SANE_Byte>& bytes,
                                           int resolutionDpi);

#pragma once
// A colour page that a three-pass scanner sends as one frame per colour (SANE's red,
// green and blue frames, in the order the device chooses), put together into the one
// RGB frame that a single-pass scanner sends for it.

#include <sane/sane.h>

#include <vector>

struct SaneFrame
{
    SANE_Parameters parameters{};
    std::vector<SANE_Byte> bytes;
};

// True for a frame that holds one colour of a page.
bool IsColourPass(const SANE_Parameters& parameters);
// False when a colour is missing or comes twice, or the passes differ in size or depth
// or hold fewer bytes than their size says.
bool MergeColourPasses(const std::vector<SaneFrame>& passes, SaneFrame& merged);

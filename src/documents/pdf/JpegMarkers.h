#pragma once
// What the writer needs to know of a JPEG file to embed it unchanged, read from the
// markers before the first scan: the frame header's size and component count, the
// JFIF density and whether an Adobe marker (APP14) is present.

#include <cstddef>
#include <cstdint>

struct JpegMarkers
{
    uint32_t width = 0;
    uint32_t height = 0;
    int components = 0;
    // Dots per inch; 0 where the file records none.
    double dpiX = 0;
    double dpiY = 0;
    bool adobe = false;
    // Baseline or extended sequential coding with Huffman codes (markers C0 and C1).
    bool sequentialHuffman = false;
};

// False when no usable frame header comes before the first scan: not a JPEG, a frame of
// other than 8-bit samples, of a zero size or of other than 1, 3 or 4 components.
bool ReadJpegMarkers(const unsigned char* bytes, size_t length, JpegMarkers& markers);

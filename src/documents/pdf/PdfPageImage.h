#pragma once
// One page of a PDF file as the writer takes it, and the byte offsets of the objects
// written so far, from which the cross-reference table is made.

#include <cstddef>
#include <cstdint>
#include <vector>

struct PdfPageImage
{
    uint32_t pixelWidth = 0;
    int32_t pixelHeight = 0;
    // In points (1/72 inch).
    double pageWidth = 0;
    double pageHeight = 0;
    // True: data is a complete JPEG file, embedded unchanged; false: a zlib stream of
    // 8-bit RGB pixels, rows from the top.
    bool isJpeg = false;
    // The stream exactly as it goes between "stream" and "endstream".
    std::vector<unsigned char> data;
    // Of an embedded JPEG, from its frame header: 1 grey, 3 RGB, 4 CMYK.
    int jpegComponents = 3;
    // An Adobe marker says CMYK samples are stored inverted, as Adobe's programs write them.
    bool jpegAdobeInverted = false;
};

// Indexed by object number; entry 0 stands for the fixed free line and is never set.
class PdfObjectOffsets
{
public:
    void Set(int objectNumber, uint64_t offset);
    // Entries including the one for object 0.
    int GetCount() const { return static_cast<int>(m_offsets.size()); }
    uint64_t Get(int objectNumber) const { return m_offsets[static_cast<size_t>(objectNumber)]; }

private:
    std::vector<uint64_t> m_offsets;
};

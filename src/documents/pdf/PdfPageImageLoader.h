#pragma once
// Fills one page from an image file: a JPEG of at most the size limit goes in byte for
// byte with its frame header's size and components; every other image (TIFF's first
// page, PNG, and a JPEG too large or without a readable frame header) is decoded and
// deflated as 8-bit RGB at zlib level 1. The page is sized at 72.2 points per inch of
// the resolution the file records, 72 dots per inch where it records none: a 2480 × 3508
// scan at 300 dpi gives 596.8533 × 844.2587 points.

#include "documents/pdf/PdfPageImage.h"
#include "platform/CString.h"

#include <cstdint>

// 2^28 − 1 bytes; a larger JPEG file is decoded rather than read whole.
constexpr uint64_t LargestEmbeddedJpeg = 268435455;

// False when the file cannot be read as an image, its pixels would not fit in memory, or
// its header claims more pixels than a page may have or than the file can hold.
// Files named .jpg or .jpeg (any case) are taken as JPEG; others are known by their bytes.
bool LoadPdfPageImage(const CString& path, PdfPageImage& page, uint64_t largestEmbeddedJpeg = LargestEmbeddedJpeg);

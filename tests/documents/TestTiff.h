#pragma once
// Image files for the document tests, written with libtiff.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <string>

// A black-and-white TIFF of the given number of 1x1 pages, written with libtiff.
inline void WriteTiff(const std::string& path, int pages)
{
    TIFF* pTiff = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(pTiff, nullptr);
    for (int page = 0; page < pages; ++page)
    {
        TIFFSetField(pTiff, TIFFTAG_IMAGEWIDTH, 1);
        TIFFSetField(pTiff, TIFFTAG_IMAGELENGTH, 1);
        TIFFSetField(pTiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(pTiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(pTiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        unsigned char pixel = 0;
        TIFFWriteScanline(pTiff, &pixel, 0, 0);
        TIFFWriteDirectory(pTiff);
    }
    TIFFClose(pTiff);
}

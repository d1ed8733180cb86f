/*
 * Works out where a bitmap block's pixels start.
 */
#include "platform/sane/DibLayout.h"

DWORD DibColorTableEntries(const DibHeader& header)
{
    // Four bits with biClrUsed 0 give 16 entries, so pixels start at 40 + 64 = 104.
    if (header.biBitCount <= 8)
        return header.biClrUsed != 0 ? header.biClrUsed : DWORD(1) << header.biBitCount;
    return header.biCompression == DibCompressionBitfields ? 3 : 0;
}

std::size_t DibPixelOffset(const DibHeader& header)
{
    return header.biSize + 4 * std::size_t(DibColorTableEntries(header));
}

/*
 * Walks a JPEG's segments from the start-of-image marker to the first frame header, which ends the
 * walk with an answer. Density and Adobe segments met on the way are noted in the result, so only
 * those standing before the frame header count. A false return can leave the result partly filled.
 */
#include "documents/pdf/JpegMarkers.h"

#include <cstring>

namespace
{
unsigned Word(const unsigned char* p)
{
    return (static_cast<unsigned>(p[0]) << 8) | p[1];
}

// The start-of-frame markers; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// conditioning) share the range but are not frames.
bool IsStartOfFrame(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Unit 1 is dots per inch and 2 dots per centimetre: 118 with unit 2 gives 299.72. Any other unit
// gives only an aspect ratio, hence 0.
double DotsPerInch(unsigned density, unsigned char unit)
{
    if (density == 0)
        return 0;
    if (unit == 1)
        return density;
    return unit == 2 ? density * 2.54 : 0;
}
} // namespace

bool ReadJpegMarkers(const unsigned char* bytes, size_t length, JpegMarkers& markers)
{
    markers = JpegMarkers();
    if (length < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return false;
    size_t at = 2;
    while (at + 4 <= length)
    {
        if (bytes[at] != 0xFF)
            return false;
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF)
        {
            ++at; // fill byte
            continue;
        }
        // These markers stand alone, with no length field to read or skip.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
        {
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return false; // a scan or the end before any frame
        const unsigned segment = Word(bytes + at + 2);
        // The length includes its own two bytes, so less than 2 is malformed; the upper check
        // keeps every read of the body inside the buffer.
        if (segment < 2 || at + 2 + segment > length)
            return false;
        const unsigned char* body = bytes + at + 4;
        const unsigned bodyLength = segment - 2;
        if (marker == 0xE0 && bodyLength >= 12 && std::memcmp(body, "JFIF\0", 5) == 0)
        {
            markers.dpiX = DotsPerInch(Word(body + 8), body[7]);
            markers.dpiY = DotsPerInch(Word(body + 10), body[7]);
        }
        else if (marker == 0xEE && bodyLength >= 5 && std::memcmp(body, "Adobe", 5) == 0)
            markers.adobe = true;
        else if (IsStartOfFrame(marker))
        {
            // Sample precision, height, width and component count take six bytes.
            if (bodyLength < 6)
                return false;
            markers.height = Word(body + 1);
            markers.width = Word(body + 3);
            markers.components = body[5];
            markers.sequentialHuffman = marker == 0xC0 || marker == 0xC1;
            return body[0] == 8 && markers.width > 0 && markers.height > 0 &&
                   (markers.components == 1 || markers.components == 3 || markers.components == 4);
        }
        // The length leaves out the two marker bytes: a segment of length 16 at offset 2 puts the
        // next marker at 20.
        at += 2 + segment;
    }
    return false;
}

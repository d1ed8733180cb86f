#pragma once
// A decoded image file in the shape the program's image code expects of a GDI+ bitmap:
// one active frame (page) of a possibly multi-page file, its resolution and a last status
// that records the latest failure. Decoding and encoding go through wx's image handlers
// (libtiff, libpng, libjpeg); multi-page TIFF frames are selected by index.

#include "platform/WinTypes.h"

#include <wx/image.h>

#include <span>
#include <vector>

namespace Gdiplus
{
enum Status
{
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    Win32Error = 7,
    FileNotFound = 10,
    UnknownImageFormat = 13,
};

// Rotations are clockwise; a flip in X mirrors left to right and follows the rotation.
enum RotateFlipType
{
    RotateNoneFlipNone = 0,
    Rotate90FlipNone = 1,
    Rotate180FlipNone = 2,
    Rotate270FlipNone = 3,
    RotateNoneFlipX = 4,
    Rotate90FlipX = 5,
    Rotate180FlipX = 6,
    Rotate270FlipX = 7,
};

// An uncompressed device-independent bitmap as a scanner hands it over: 1, 2, 4 or 8 bits
// per pixel through the colour table (0x00RRGGBB entries), 16 or 32 bits through three
// masks in the table (BI_BITFIELDS) or the default layouts, or 24 bits in blue, green,
// red order. Rows are padded to 4 bytes; a positive height stores them bottom-up.
struct DibPixels
{
    LONG width = 0;
    LONG height = 0;
    WORD bitCount = 0;
    DWORD compression = 0;
    const DWORD* colorTable = nullptr;
    DWORD colorCount = 0;
    const BYTE* pixels = nullptr;
    LONG xPelsPerMeter = 0;
    LONG yPelsPerMeter = 0;
};

class Bitmap
{
public:
    // Takes the page's pixels, bit count and colour table; an unsupported layout is
    // recorded as InvalidParameter.
    explicit Bitmap(const DibPixels& dib);
    // Decodes the first frame of the file; a failure is kept as the last status.
    explicit Bitmap(LPCWSTR fileName);
    // Decodes the first frame of an image held in memory.
    explicit Bitmap(std::span<const BYTE> encoded);
    // Takes a picture made in memory; a resolution of 0 means none is recorded.
    explicit Bitmap(const wxImage& picture, double horizontalResolution = 0, double verticalResolution = 0);

    // Answers the latest failure recorded since the last call and clears it.
    Status GetLastStatus();

    UINT GetWidth() const;
    UINT GetHeight() const;
    // Dots per inch of the active frame; 0 when the file records none.
    double GetHorizontalResolution() const { return m_horizontalResolution; }
    double GetVerticalResolution() const { return m_verticalResolution; }
    bool HasAlpha() const;
    // The colour depth the bitmap was made from: the DIB's bit count, a loaded BMP's,
    // a TIFF's bits times samples per pixel; else 32 with alpha and 24 without.
    UINT GetBitsPerPixel() const { return m_bitsPerPixel; }
    // The palette (0xAARRGGBB entries), empty when the bitmap has none; a gray TIFF has
    // a gray one. GenericError when the palette cannot be told (a palette TIFF).
    Status GetPalette(std::vector<DWORD>& entries) const;

    UINT GetFrameCount() const { return m_frameCount; }
    UINT GetActiveFrame() const { return m_activeFrame; }
    // Decodes the frame with that index; the status is recorded as well.
    Status SelectActiveFrame(UINT index);

    // Writes the active frame with the handler of that type and the frame's resolution;
    // a 1-bit page becomes a 1-bit TIFF.
    // The file is written under a new name in the same folder and then renamed over the
    // target, so that a failure leaves an old file whole.
    Status Save(LPCWSTR fileName, wxBitmapType encoder);

    // The pixels of the active frame.
    const wxImage& GetImage() const { return m_picture; }

private:
    void Decode(UINT index);
    void ReadPixelFormat(const wxImage& picture);
    Status Record(Status status);

    std::vector<BYTE> m_encoded;
    wxBitmapType m_type = wxBITMAP_TYPE_INVALID;
    wxImage m_picture;
    UINT m_frameCount = 0;
    UINT m_activeFrame = 0;
    double m_horizontalResolution = 0;
    double m_verticalResolution = 0;
    Status m_lastStatus = Ok;
    UINT m_bitsPerPixel = 0;
    std::vector<DWORD> m_palette;
    bool m_paletteKnown = true;
};
} // namespace Gdiplus

#pragma once
// A device-independent pixel buffer in which the program keeps and draws pictures.
// Pixels are 8 bits (an index into a colour table), 24 bits (blue, green, red) or 32 bits
// (blue, green, red, alpha); rows are padded to whole 32-bit words. GetBits is the top row
// and GetPitch the step from one row to the next: created with a positive height the rows
// are stored bottom-up and the pitch is negative, with a negative height top-down.

#include "platform/WinTypes.h"

#include <vector>

class wxDC;
class wxImage;
class wxRect;

struct RGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

class CImage
{
public:
    static constexpr DWORD createAlphaChannel = 0x01;

    CImage() = default;
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;
    CImage(CImage&& other) noexcept;
    CImage& operator=(CImage&& other) noexcept;

    // Replaces nothing: an image that already has a bitmap must be destroyed first.
    // 8-bit images start with a grey colour table; the pixels start at zero.
    BOOL Create(int width, int height, int bitsPerPixel, DWORD flags = 0);
    void Destroy();

    bool IsNull() const { return m_bitsPerPixel == 0; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBPP() const { return m_bitsPerPixel; }
    int GetPitch() const;
    void* GetBits();
    const void* GetBits() const;
    BYTE* GetPixelAddress(int x, int y);
    const BYTE* GetPixelAddress(int x, int y) const;
    // Set for 32-bit images created with createAlphaChannel: the fourth byte is opacity.
    bool HasAlphaChannel() const { return m_hasAlpha; }

    int GetMaxColorTableEntries() const;
    void SetColorTable(UINT first, UINT count, const RGBQUAD* colors);
    void GetColorTable(UINT first, UINT count, RGBQUAD* colors) const;

    // The pixels as red, green, blue, with the alpha channel when the image has one.
    wxImage ToWxImage() const;
    // Replaces the bitmap by a copy of the picture with 24 or 32 bits per pixel; with
    // createAlphaChannel the picture's alpha is kept (opaque where it has none).
    BOOL CreateFromWxImage(const wxImage& picture, int bitsPerPixel, DWORD flags = 0);

    // Stretches the whole image into the target with high-quality filtering, blended
    // by its alpha channel when it has one.
    BOOL Draw(wxDC& dc, const wxRect& target) const;

private:
    int Stride() const;
    BYTE* RowStart(int y);
    const BYTE* RowStart(int y) const;

    std::vector<BYTE> m_pixels;
    std::vector<RGBQUAD> m_colorTable;
    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;
    bool m_bottomUp = false;
    bool m_hasAlpha = false;
};

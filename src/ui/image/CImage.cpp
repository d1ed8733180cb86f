/*
 * Keeps a picture's pixels in one vector and finds each row through RowStart, which hides whether
 * the rows lie bottom-up or top-down. A bit depth of zero marks an empty image, the state that
 * Destroy and a move leave behind. Conversions to and from wxImage swap between its red-green-blue
 * order and the blue-green-red order here, and Draw makes such a conversion on each call.
 */
#include "ui/image/CImage.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <limits>
#include <new>
#include <utility>

// The numbers are reset along with the vectors because IsNull looks at the bit depth alone; a
// moved-from image that kept it would pass for one with pixels.
CImage::CImage(CImage&& other) noexcept
    : m_pixels(std::move(other.m_pixels)), m_colorTable(std::move(other.m_colorTable)),
      m_width(std::exchange(other.m_width, 0)), m_height(std::exchange(other.m_height, 0)),
      m_bitsPerPixel(std::exchange(other.m_bitsPerPixel, 0)),
      m_bottomUp(std::exchange(other.m_bottomUp, false)), m_hasAlpha(std::exchange(other.m_hasAlpha, false))
{
    other.m_pixels.clear();
    other.m_colorTable.clear();
}

CImage& CImage::operator=(CImage&& other) noexcept
{
    // Without this check, moving an image onto itself would end by clearing its own pixels.
    if (this != &other)
    {
        m_pixels = std::move(other.m_pixels);
        m_colorTable = std::move(other.m_colorTable);
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
        m_bitsPerPixel = std::exchange(other.m_bitsPerPixel, 0);
        m_bottomUp = std::exchange(other.m_bottomUp, false);
        m_hasAlpha = std::exchange(other.m_hasAlpha, false);
        other.m_pixels.clear();
        other.m_colorTable.clear();
    }
    return *this;
}

BOOL CImage::Create(int width, int height, int bitsPerPixel, DWORD flags)
{
    // The smallest int is refused because its negation below would overflow.
    if (!IsNull() || width <= 0 || height == 0 || height == std::numeric_limits<int>::min())
        return FALSE;
    if (bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return FALSE;
    const size_t rows = static_cast<size_t>(height < 0 ? -height : height);
    // Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32
    // * 4 gives 16 bytes for 15 bytes of pixels.
    const size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(bitsPerPixel) + 31) / 32 * 4;
    // The pitch is an int, and so must every row offset be.
    if (stride > static_cast<size_t>(std::numeric_limits<int>::max()) / rows)
        return FALSE;
    try
    {
        m_pixels.assign(stride * rows, 0);
        if (bitsPerPixel == 8)
        {
            m_colorTable.resize(256);
            for (int i = 0; i < 256; ++i)
                m_colorTable[static_cast<size_t>(i)] = {BYTE(i), BYTE(i), BYTE(i), 0};
        }
    }
    catch (const std::bad_alloc&)
    {
        m_pixels.clear();
        m_colorTable.clear();
        return FALSE;
    }
    // The fields are set only after both allocations succeeded, so a failed Create leaves the
    // image null.
    m_width = width;
    m_height = static_cast<int>(rows);
    m_bitsPerPixel = bitsPerPixel;
    m_bottomUp = height > 0;
    m_hasAlpha = bitsPerPixel == 32 && (flags & createAlphaChannel) != 0;
    return TRUE;
}

void CImage::Destroy()
{
    *this = CImage();
}

int CImage::Stride() const
{
    return (m_width * m_bitsPerPixel + 31) / 32 * 4;
}

int CImage::GetPitch() const
{
    return m_bottomUp ? -Stride() : Stride();
}

BYTE* CImage::RowStart(int y)
{
    return const_cast<BYTE*>(std::as_const(*this).RowStart(y));
}

const BYTE* CImage::RowStart(int y) const
{
    // With 10 bottom-up rows, the top row y = 0 is stored row 9.
    const int stored = m_bottomUp ? m_height - 1 - y : y;
    return m_pixels.data() + static_cast<size_t>(stored) * static_cast<size_t>(Stride());
}

void* CImage::GetBits()
{
    return IsNull() ? nullptr : RowStart(0);
}

const void* CImage::GetBits() const
{
    return IsNull() ? nullptr : RowStart(0);
}

// Checks nothing: the image must hold pixels and x and y must lie inside it.
BYTE* CImage::GetPixelAddress(int x, int y)
{
    return RowStart(y) + static_cast<size_t>(x) * static_cast<size_t>(m_bitsPerPixel / 8);
}

const BYTE* CImage::GetPixelAddress(int x, int y) const
{
    return RowStart(y) + static_cast<size_t>(x) * static_cast<size_t>(m_bitsPerPixel / 8);
}

int CImage::GetMaxColorTableEntries() const
{
    return static_cast<int>(m_colorTable.size());
}

// Entries past the end of the table are dropped silently; a 24- or 32-bit image has no table and
// takes none.
void CImage::SetColorTable(UINT first, UINT count, const RGBQUAD* colors)
{
    for (UINT i = 0; i < count && first + i < m_colorTable.size(); ++i)
        m_colorTable[first + i] = colors[i];
}

void CImage::GetColorTable(UINT first, UINT count, RGBQUAD* colors) const
{
    for (UINT i = 0; i < count && first + i < m_colorTable.size(); ++i)
        colors[i] = m_colorTable[first + i];
}

wxImage CImage::ToWxImage() const
{
    if (IsNull())
        return wxImage();
    wxImage picture(m_width, m_height, false);
    // Only makes room for the opacity values; the loop below fills them.
    if (m_hasAlpha)
        picture.SetAlpha();
    unsigned char* rgb = picture.GetData();
    unsigned char* alpha = picture.GetAlpha();
    for (int y = 0; y < m_height; ++y)
    {
        const BYTE* pixel = RowStart(y);
        for (int x = 0; x < m_width; ++x)
        {
            if (m_bitsPerPixel == 8)
            {
                // The table has 256 entries, so each possible byte value is a valid index.
                const RGBQUAD& color = m_colorTable[*pixel++];
                *rgb++ = color.rgbRed;
                *rgb++ = color.rgbGreen;
                *rgb++ = color.rgbBlue;
                continue;
            }
            *rgb++ = pixel[2];
            *rgb++ = pixel[1];
            *rgb++ = pixel[0];
            // The fourth byte is skipped when the image has no alpha channel, which leaves the
            // picture opaque.
            if (m_bitsPerPixel == 32)
            {
                if (alpha)
                    *alpha++ = pixel[3];
                pixel += 4;
            }
            else
                pixel += 3;
        }
    }
    return picture;
}

BOOL CImage::CreateFromWxImage(const wxImage& picture, int bitsPerPixel, DWORD flags)
{
    if (!picture.IsOk() || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return FALSE;
    // Create refuses an image that still holds pixels. The old picture is therefore gone even if
    // Create then fails.
    Destroy();
    if (!Create(picture.GetWidth(), picture.GetHeight(), bitsPerPixel, flags))
        return FALSE;
    const unsigned char* rgb = picture.GetData();
    const unsigned char* alpha = picture.HasAlpha() ? picture.GetAlpha() : nullptr;
    const int bytesPerPixel = bitsPerPixel / 8;
    for (int y = 0; y < m_height; ++y)
    {
        BYTE* pixel = RowStart(y);
        for (int x = 0; x < m_width; ++x, pixel += bytesPerPixel, rgb += 3)
        {
            pixel[0] = rgb[2];
            pixel[1] = rgb[1];
            pixel[2] = rgb[0];
            // Filled even without createAlphaChannel; HasAlphaChannel then stays false and
            // ToWxImage ignores the byte.
            if (bytesPerPixel == 4)
                pixel[3] = alpha ? *alpha++ : 255;
        }
    }
    return TRUE;
}

BOOL CImage::Draw(wxDC& dc, const wxRect& target) const
{
    if (IsNull() || target.width <= 0 || target.height <= 0)
        return FALSE;
    wxImage picture = ToWxImage();
    // A picture already of the right size skips the filter and keeps its exact pixels.
    if (picture.GetWidth() != target.width || picture.GetHeight() != target.height)
        picture.Rescale(target.width, target.height, wxIMAGE_QUALITY_HIGH);
    dc.DrawBitmap(wxBitmap(picture), target.x, target.y, true);
    return TRUE;
}

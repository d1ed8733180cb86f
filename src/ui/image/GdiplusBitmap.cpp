/*
 * Decodes pictures from files, memory or uncompressed DIBs into a wxImage and saves them again,
 * keeping resolution, bit depth and palette beside the pixels. The file and memory constructors
 * copy the encoded bytes and call Decode, which picks a handler, loads one frame and reads its
 * format; SelectActiveFrame calls it again for another frame. Constructors can't return a status,
 * so failures pass through Record into one stored status, which GetLastStatus hands out and
 * resets.
 */
#include "ui/image/GdiplusBitmap.h"

#include "platform/AtomicFile.h"
#include "ui/image/ImageHandlers.h"

#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace Gdiplus
{
namespace
{
// libtiff's number for LZW, the default compression of TIFF encoders.
constexpr int kTiffCompressionLzw = 5;

// Each byte is widened first, so that the shift by 24 doesn't run into the sign bit of an int.
DWORD BigEndian32(const BYTE* bytes)
{
    return (DWORD(bytes[0]) << 24) | (DWORD(bytes[1]) << 16) | (DWORD(bytes[2]) << 8) | DWORD(bytes[3]);
}

// wx hands a PNG's resolution on in whole pixels per centimetre, which turns 300 dpi into
// 299.72; the pHYs chunk itself holds pixels per metre. Answers false when it has none.
bool ReadPngResolution(const std::vector<BYTE>& png, double& horizontal, double& vertical)
{
    constexpr size_t kSignature = 8;
    constexpr double kMetresPerInch = 0.0254;
    // Length and type, 8 bytes together, must lie inside the buffer before they are read.
    for (size_t at = kSignature; at + 8 <= png.size();)
    {
        const DWORD length = BigEndian32(&png[at]);
        const BYTE* type = &png[at + 4];
        if (std::equal(type, type + 4, "IDAT"))
            return false; // the resolution comes before the pixels or not at all
        if (std::equal(type, type + 4, "pHYs") && length == 9 && at + 8 + 9 <= png.size())
        {
            const BYTE* data = &png[at + 8];
            if (data[8] != 1)
                return false; // an aspect ratio only
            // For example, 11811 pixels per metre give 11811 * 0.0254 = 299.9994 dpi.
            horizontal = BigEndian32(data) * kMetresPerInch;
            vertical = BigEndian32(data + 4) * kMetresPerInch;
            return true;
        }
        // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum, so a pHYs chunk
        // with 9 data bytes takes 21.
        at += 12 + static_cast<size_t>(length);
    }
    return false;
}

DWORD LittleEndian32(const BYTE* bytes)
{
    return DWORD(bytes[0]) | (DWORD(bytes[1]) << 8) | (DWORD(bytes[2]) << 16) | (DWORD(bytes[3]) << 24);
}

// One colour component under its mask, scaled to 0..255; 0 for an empty mask.
BYTE MaskedComponent(DWORD value, DWORD mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    // Ends because the mask has at least one bit set.
    while (((mask >> shift) & 1) == 0)
        ++shift;
    const DWORD maximum = mask >> shift;
    // Stretches a component over the full range: under the mask 0x7C00 the shift is 10 and the
    // maximum 31, so a stored 16 becomes 16 * 255 / 31 = 131.
    return static_cast<BYTE>(((value & mask) >> shift) * 255 / maximum);
}

// The pixels of an uncompressed DIB as an RGB picture; invalid for a layout it does not know.
wxImage PictureOfDib(const DibPixels& dib)
{
    const WORD bits = dib.bitCount;
    const bool indexed = bits == 1 || bits == 2 || bits == 4 || bits == 8;
    // Compression 3 is BI_BITFIELDS: the first three entries of the colour table are then the red,
    // green and blue masks, not colours.
    const bool masked = dib.compression == 3 && (bits == 16 || bits == 32) && dib.colorCount >= 3;
    if (dib.width <= 0 || dib.height == 0 || dib.pixels == nullptr ||
        !(indexed || bits == 16 || bits == 24 || bits == 32) || (dib.compression != 0 && !masked) ||
        (indexed && dib.colorTable == nullptr && dib.colorCount != 0))
        return wxImage();
    // The layouts without masks of their own: five bits per component at 16 bits, eight at 32.
    DWORD masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bits == 32)
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    if (masked)
        std::copy(dib.colorTable, dib.colorTable + 3, masks);

    const int width = dib.width;
    const int height = dib.height > 0 ? dib.height : -dib.height;
    const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    wxImage picture(width, height, false);
    unsigned char* out = picture.GetData();
    for (int y = 0; y < height; ++y)
    {
        // A positive height means the bottom row is stored first, so the top row of the picture is
        // read from the last stored row.
        const BYTE* row = dib.pixels + stride * static_cast<size_t>(dib.height > 0 ? height - 1 - y : y);
        for (int x = 0; x < width; ++x, out += 3)
        {
            // All layouts meet in one value, 0x00RRGGBB, which is also how the colour table's
            // entries are read.
            DWORD rgb = 0;
            if (indexed)
            {
                const size_t bit = static_cast<size_t>(x) * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits per pixel, x = 2 starts
                // at bit 8 and takes byte 1 shifted by 4, its upper half; x = 3 starts at bit 12
                // and takes the lower half with a shift of 0.
                const DWORD index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index beyond the table gives black instead of a read past its end.
                rgb = index < dib.colorCount ? dib.colorTable[index] : 0;
            }
            else if (bits == 24)
                rgb = DWORD(row[x * 3]) | (DWORD(row[x * 3 + 1]) << 8) | (DWORD(row[x * 3 + 2]) << 16);
            else
            {
                const DWORD value = bits == 16 ? DWORD(row[x * 2]) | (DWORD(row[x * 2 + 1]) << 8)
                                               : LittleEndian32(row + x * 4);
                rgb = (DWORD(MaskedComponent(value, masks[0])) << 16) |
                      (DWORD(MaskedComponent(value, masks[1])) << 8) | MaskedComponent(value, masks[2]);
            }
            out[0] = static_cast<unsigned char>(rgb >> 16);
            out[1] = static_cast<unsigned char>(rgb >> 8);
            out[2] = static_cast<unsigned char>(rgb);
        }
    }
    return picture;
}

double ResolutionOption(const wxImage& picture, const wxString& axisOption)
{
    const int unit = picture.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONUNIT);
    if (unit != wxIMAGE_RESOLUTION_INCHES && unit != wxIMAGE_RESOLUTION_CM)
        return 0; // without a unit the values are only an aspect ratio
    // An axis without a value of its own takes the resolution given for both.
    const int value = picture.HasOption(axisOption) ? picture.GetOptionInt(axisOption)
                                                    : picture.GetOptionInt(wxIMAGE_OPTION_RESOLUTION);
    return unit == wxIMAGE_RESOLUTION_CM ? value * 2.54 : value;
}
} // namespace

Bitmap::Bitmap(LPCWSTR fileName)
{
    EnsureImageHandlers();
    std::ifstream file(wxString(fileName ? fileName : L"").fn_str(), std::ios::binary);
    if (!file)
    {
        // The stream doesn't tell why opening failed; errno, left by the system call beneath it,
        // separates a missing file from other errors.
        Record(errno == ENOENT ? FileNotFound : Win32Error);
        return;
    }
    m_encoded.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad())
    {
        // Drops what was read so far, so that half a file is neither kept nor decoded.
        m_encoded.clear();
        Record(Win32Error);
        return;
    }
    Decode(0);
}

Bitmap::Bitmap(std::span<const BYTE> encoded) : m_encoded(encoded.begin(), encoded.end())
{
    EnsureImageHandlers();
    Decode(0);
}

Bitmap::Bitmap(const wxImage& picture, double horizontalResolution, double verticalResolution)
    : m_picture(picture), m_frameCount(1), m_horizontalResolution(horizontalResolution),
      m_verticalResolution(verticalResolution), m_bitsPerPixel(picture.IsOk() && picture.HasAlpha() ? 32 : 24)
{
    EnsureImageHandlers();
    if (!picture.IsOk())
        Record(InvalidParameter);
}

Bitmap::Bitmap(const DibPixels& dib) : m_picture(PictureOfDib(dib)), m_bitsPerPixel(dib.bitCount)
{
    EnsureImageHandlers();
    if (!m_picture.IsOk())
    {
        Record(InvalidParameter);
        return;
    }
    m_frameCount = 1;
    constexpr double kMetresPerInch = 0.0254;
    m_horizontalResolution = dib.xPelsPerMeter > 0 ? dib.xPelsPerMeter * kMetresPerInch : 0;
    m_verticalResolution = dib.yPelsPerMeter > 0 ? dib.yPelsPerMeter * kMetresPerInch : 0;
    // PictureOfDib has already refused an indexed bitmap that counts colours but has no table, so
    // the table can be read here. The entries are made opaque: 0x00FF8000 becomes 0xFFFF8000.
    if (dib.bitCount <= 8)
        for (DWORD i = 0; i < dib.colorCount; ++i)
            m_palette.push_back(0xFF000000 | (dib.colorTable[i] & 0xFFFFFF));
}

// A wxImage holds plain RGB whatever the file held, so the original depth and palette are taken
// from the BMP bytes or from the options of the TIFF handler. Other formats count as 24 or 32 bits
// without a palette. Needs m_type and the encoded bytes of the picture.
void Bitmap::ReadPixelFormat(const wxImage& picture)
{
    m_bitsPerPixel = picture.HasAlpha() ? 32 : 24;
    m_palette.clear();
    m_paletteKnown = true;
    constexpr size_t kFileHeader = 14;
    if (m_type == wxBITMAP_TYPE_BMP && m_encoded.size() >= kFileHeader + 16)
    {
        // The file's own table lies between the info header and the pixels.
        const DWORD pixelOffset = LittleEndian32(&m_encoded[10]);
        const DWORD headerSize = LittleEndian32(&m_encoded[kFileHeader]);
        m_bitsPerPixel = DWORD(m_encoded[kFileHeader + 14]) | (DWORD(m_encoded[kFileHeader + 15]) << 8);
        // With a 40-byte info header the table starts at 54; pixels at 1078 then leave (1078 - 54)
        // / 4 = 256 entries. The check of the offset keeps the loop inside the file.
        if (m_bitsPerPixel <= 8 && pixelOffset <= m_encoded.size())
            for (size_t at = kFileHeader + headerSize; at + 4 <= pixelOffset; at += 4)
                m_palette.push_back(0xFF000000 | (LittleEndian32(&m_encoded[at]) & 0xFFFFFF));
    }
    else if (m_type == wxBITMAP_TYPE_TIFF && picture.HasOption(wxIMAGE_OPTION_BITSPERSAMPLE))
    {
        const int bitsPerSample = picture.GetOptionInt(wxIMAGE_OPTION_BITSPERSAMPLE);
        const int samples = std::max(1, picture.GetOptionInt(wxIMAGE_OPTION_SAMPLESPERPIXEL));
        m_bitsPerPixel = static_cast<UINT>(bitsPerSample * samples);
        constexpr int kPhotometricPalette = 3;
        // The picture's options carry no colour map, so GetPalette fails instead of passing off an
        // empty list as the palette.
        if (picture.GetOptionInt(wxIMAGE_OPTION_TIFF_PHOTOMETRIC) == kPhotometricPalette)
            m_paletteKnown = false;
        else if (samples == 1 && bitsPerSample >= 1 && bitsPerSample <= 8)
        {
            const DWORD count = DWORD(1) << bitsPerSample;
            for (DWORD i = 0; i < count; ++i)
            {
                // Spreads the grey levels evenly from 0 to 255: 4 bits give 16 levels in steps of
                // 17, 1 bit gives 0 and 255.
                const DWORD level = i * 255 / (count - 1);
                m_palette.push_back(0xFF000000 | (level << 16) | (level << 8) | level);
            }
        }
    }
}

// Ok with an empty list is a normal answer, for instance for a decoded PNG. The error stands for
// no picture or for a palette that exists but wasn't read.
Status Bitmap::GetPalette(std::vector<DWORD>& entries) const
{
    if (!m_picture.IsOk() || !m_paletteKnown)
        return GenericError;
    entries = m_palette;
    return Ok;
}

// The picture, active frame and resolution are replaced only after the frame has loaded; a failure
// records a status and leaves them as they were.
void Bitmap::Decode(UINT index)
{
    wxLogNull quiet; // a damaged file is a failure to report, not a dialog to show
    wxMemoryInputStream stream(m_encoded.data(), m_encoded.size());
    wxImageHandler* handler = nullptr;
    for (wxObject* item : wxImage::GetHandlers())
    {
        auto* candidate = static_cast<wxImageHandler*>(item);
        // CanRead puts the stream back to where it was, so each handler tests the same bytes; the
        // first one that accepts them wins.
        if (candidate->CanRead(stream))
        {
            handler = candidate;
            break;
        }
    }
    if (!handler)
    {
        Record(UnknownImageFormat);
        return;
    }
    m_type = handler->GetType();
    // Counted at the first decode only; later frames come from the same bytes.
    if (m_frameCount == 0)
        m_frameCount = static_cast<UINT>(std::max(0, handler->GetImageCount(stream)));

    wxImage picture;
    if (!picture.LoadFile(stream, m_type, static_cast<int>(index)))
    {
        Record(GenericError);
        return;
    }
    // A transparent colour becomes an alpha channel, so that transparency has one form.
    if (picture.HasMask() && !picture.HasAlpha())
        picture.InitAlpha();
    m_picture = picture;
    m_activeFrame = index;
    // This and the PNG resolution read the encoded bytes, so both must come before the bytes are
    // dropped below.
    ReadPixelFormat(picture);
    if (m_type != wxBITMAP_TYPE_PNG ||
        !ReadPngResolution(m_encoded, m_horizontalResolution, m_verticalResolution))
    {
        m_horizontalResolution = ResolutionOption(picture, wxIMAGE_OPTION_RESOLUTIONX);
        m_verticalResolution = ResolutionOption(picture, wxIMAGE_OPTION_RESOLUTIONY);
    }
    // The encoded file is kept only while other frames can still be selected.
    if (m_frameCount < 2)
    {
        m_encoded.clear();
        m_encoded.shrink_to_fit();
    }
}

// Ok never overwrites a stored failure, so a failure survives later successes until GetLastStatus
// is called.
Status Bitmap::Record(Status status)
{
    if (status != Ok)
        m_lastStatus = status;
    return status;
}

// Reading resets the status: a second call answers Ok unless something failed in between.
Status Bitmap::GetLastStatus()
{
    const Status status = m_lastStatus;
    m_lastStatus = Ok;
    return status;
}

UINT Bitmap::GetWidth() const
{
    return m_picture.IsOk() ? static_cast<UINT>(m_picture.GetWidth()) : 0;
}

UINT Bitmap::GetHeight() const
{
    return m_picture.IsOk() ? static_cast<UINT>(m_picture.GetHeight()) : 0;
}

bool Bitmap::HasAlpha() const
{
    return m_picture.IsOk() && m_picture.HasAlpha();
}

Status Bitmap::SelectActiveFrame(UINT index)
{
    if (index >= m_frameCount)
        return Record(InvalidParameter);
    // More than a shortcut: a picture with a single frame has dropped its encoded bytes, and
    // decoding frame 0 again would fail.
    if (index == m_activeFrame && m_picture.IsOk())
        return Ok;
    Decode(index);
    // Decode returns nothing, so success is read from the active frame, which changes only when
    // the load worked.
    return m_activeFrame == index && m_picture.IsOk() ? Ok : Record(GenericError);
}

Status Bitmap::Save(LPCWSTR fileName, wxBitmapType encoder)
{
    if (!m_picture.IsOk())
        return Record(InvalidParameter);
    wxLogNull quiet;
    // The options below go onto this copy; wxImage separates shared data on writing, so m_picture
    // keeps its own.
    wxImage picture = m_picture;
    if (m_horizontalResolution > 0 && m_verticalResolution > 0)
    {
        picture.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
        // The option holds whole numbers; rounding turns 299.9994 into 300, where cutting would
        // give 299.
        picture.SetOption(wxIMAGE_OPTION_RESOLUTIONX, static_cast<int>(std::lround(m_horizontalResolution)));
        picture.SetOption(wxIMAGE_OPTION_RESOLUTIONY, static_cast<int>(std::lround(m_verticalResolution)));
    }
    if (encoder == wxBITMAP_TYPE_TIFF)
    {
        picture.SetOption(wxIMAGE_OPTION_COMPRESSION, kTiffCompressionLzw);
        // Black-and-white pages stay one bit deep.
        if (m_bitsPerPixel == 1)
        {
            picture.SetOption(wxIMAGE_OPTION_TIFF_BITSPERSAMPLE, 1);
            picture.SetOption(wxIMAGE_OPTION_TIFF_SAMPLESPERPIXEL, 1);
        }
    }
    const std::string target(wxString(fileName ? fileName : L"").fn_str());
    // Catches a null file name as well, which became an empty path above.
    if (target.empty())
        return Record(InvalidParameter);
    const bool written =
        0 == WriteFileAtomically(target,
                                 [&](int fd)
                                 {
                                     // The TIFF encoder seeks while it writes, so it needs the
                                     // file itself, not a buffer.
                                     wxFile file;
                                     file.Attach(fd);
                                     bool encoded;
                                     {
                                         // The inner scope ends the stream before the file lets go
                                         // of the descriptor.
                                         wxFileOutputStream stream(file);
                                         encoded = picture.SaveFile(stream, encoder) && stream.IsOk();
                                     }
                                     // Without Detach the destructor of wxFile would close a
                                     // descriptor that it was only lent.
                                     file.Detach();
                                     return encoded;
                                 });
    return written ? Ok : Record(Win32Error);
}
} // namespace Gdiplus

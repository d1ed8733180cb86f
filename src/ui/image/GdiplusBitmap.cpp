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
            horizontal = BigEndian32(data) * kMetresPerInch;
            vertical = BigEndian32(data + 4) * kMetresPerInch;
            return true;
        }
        at += 12 + static_cast<size_t>(length);
    }
    return false;
}

double ResolutionOption(const wxImage& picture, const wxString& axisOption)
{
    const int unit = picture.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONUNIT);
    if (unit != wxIMAGE_RESOLUTION_INCHES && unit != wxIMAGE_RESOLUTION_CM)
        return 0; // without a unit the values are only an aspect ratio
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
        Record(errno == ENOENT ? FileNotFound : Win32Error);
        return;
    }
    m_encoded.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad())
    {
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
      m_verticalResolution(verticalResolution)
{
    EnsureImageHandlers();
    if (!picture.IsOk())
        Record(InvalidParameter);
}

void Bitmap::Decode(UINT index)
{
    wxLogNull quiet; // a damaged file is a failure to report, not a dialog to show
    wxMemoryInputStream stream(m_encoded.data(), m_encoded.size());
    wxImageHandler* handler = nullptr;
    for (wxObject* item : wxImage::GetHandlers())
    {
        auto* candidate = static_cast<wxImageHandler*>(item);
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

Status Bitmap::Record(Status status)
{
    if (status != Ok)
        m_lastStatus = status;
    return status;
}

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
    if (index == m_activeFrame && m_picture.IsOk())
        return Ok;
    Decode(index);
    return m_activeFrame == index && m_picture.IsOk() ? Ok : Record(GenericError);
}

Status Bitmap::Save(LPCWSTR fileName, wxBitmapType encoder)
{
    if (!m_picture.IsOk())
        return Record(InvalidParameter);
    wxLogNull quiet;
    wxImage picture = m_picture;
    if (m_horizontalResolution > 0 && m_verticalResolution > 0)
    {
        picture.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
        picture.SetOption(wxIMAGE_OPTION_RESOLUTIONX, static_cast<int>(std::lround(m_horizontalResolution)));
        picture.SetOption(wxIMAGE_OPTION_RESOLUTIONY, static_cast<int>(std::lround(m_verticalResolution)));
    }
    if (encoder == wxBITMAP_TYPE_TIFF)
        picture.SetOption(wxIMAGE_OPTION_COMPRESSION, kTiffCompressionLzw);
    const std::string target(wxString(fileName ? fileName : L"").fn_str());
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
                                         wxFileOutputStream stream(file);
                                         encoded = picture.SaveFile(stream, encoder) && stream.IsOk();
                                     }
                                     file.Detach();
                                     return encoded;
                                 });
    return written ? Ok : Record(Win32Error);
}
} // namespace Gdiplus

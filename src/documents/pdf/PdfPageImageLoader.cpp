#include "documents/pdf/PdfPageImageLoader.h"

#include "documents/pdf/JpegMarkers.h"
#include "documents/pdf/RgbRaster.h"
#include "foundation/system/paths/PathParts.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>

#include <zlib.h>

namespace
{
constexpr double PointsPerInch = 72.2;
constexpr double UnrecordedDpi = 72;

double PageLength(uint32_t pixels, double dpi)
{
    return pixels * PointsPerInch / (dpi > 0 ? dpi : UnrecordedDpi);
}

enum class ImageKind { Unknown, Tiff, Png, Jpeg };

ImageKind KindOfFile(const std::string& path)
{
    unsigned char head[8] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return ImageKind::Unknown;
    const size_t length = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    if (length >= 8 && std::memcmp(head, "\x89PNG\r\n\x1A\n", 8) == 0)
        return ImageKind::Png;
    if (length >= 4 && (std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0 ||
                        std::memcmp(head, "II+\0", 4) == 0 || std::memcmp(head, "MM\0+", 4) == 0))
        return ImageKind::Tiff;
    if (length >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return ImageKind::Jpeg;
    return ImageKind::Unknown;
}

bool Decode(const std::string& path, RgbRaster& raster)
{
    switch (KindOfFile(path))
    {
    case ImageKind::Tiff:
        return DecodeTiff(path, raster);
    case ImageKind::Png:
        return DecodePng(path, raster);
    case ImageKind::Jpeg:
        return DecodeJpeg(path, raster);
    case ImageKind::Unknown:
        break;
    }
    return false;
}

// The whole file when it holds 1 to largest bytes; false otherwise.
bool ReadWholeFile(const std::string& path, uint64_t largest, std::vector<unsigned char>& bytes)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff length = file.tellg();
    if (length < 1 || static_cast<uint64_t>(length) > largest)
        return false;
    try
    {
        bytes.resize(static_cast<size_t>(length));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    file.seekg(0);
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes.data()), length));
}

bool LoadJpegUnchanged(const std::string& path, uint64_t largest, PdfPageImage& page)
{
    std::vector<unsigned char> bytes;
    JpegMarkers markers;
    if (!ReadWholeFile(path, largest, bytes) || !ReadJpegMarkers(bytes.data(), bytes.size(), markers))
        return false;
    // A page the decoder would refuse is not embedded either.
    if (!PagePixelsAllowed(markers.width, markers.height, bytes.size(), 1, JpegBestRatio(markers.sequentialHuffman)))
        return false;
    page.pixelWidth = markers.width;
    page.pixelHeight = static_cast<int32_t>(markers.height);
    page.pageWidth = PageLength(markers.width, markers.dpiX);
    page.pageHeight = PageLength(markers.height, markers.dpiY);
    page.isJpeg = true;
    page.data = std::move(bytes);
    page.jpegComponents = markers.components;
    page.jpegAdobeInverted = markers.components == 4 && markers.adobe;
    return true;
}

// zlib's one-shot compression at level 1 into room for the buffer plus a hundredth and
// 64 bytes, as 64-bit sizes.
bool Deflate(const std::vector<unsigned char>& pixels, std::vector<unsigned char>& stream)
{
    const uint64_t length = pixels.size();
    const uint64_t room = length + length / 100 + 64;
    if (room < length || room > std::numeric_limits<uLongf>::max() || room > stream.max_size())
        return false;
    try
    {
        stream.resize(static_cast<size_t>(room));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    uLongf written = static_cast<uLongf>(room);
    if (compress2(stream.data(), &written, pixels.data(), static_cast<uLong>(length), 1) != Z_OK)
    {
        stream.clear();
        return false;
    }
    stream.resize(written);
    stream.shrink_to_fit();
    return true;
}
} // namespace

bool LoadPdfPageImage(const CString& path, PdfPageImage& page, uint64_t largestEmbeddedJpeg)
{
    const std::string file = ToUTF8(path);
    if ((HasExtension(path, L"jpg") || HasExtension(path, L"jpeg")) && LoadJpegUnchanged(file, largestEmbeddedJpeg, page))
        return true;
    RgbRaster raster;
    if (!Decode(file, raster) || raster.height > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return false;
    std::vector<unsigned char> stream;
    if (!Deflate(raster.rgb, stream))
        return false;
    page.pixelWidth = raster.width;
    page.pixelHeight = static_cast<int32_t>(raster.height);
    page.pageWidth = PageLength(raster.width, raster.dpiX);
    page.pageHeight = PageLength(raster.height, raster.dpiY);
    page.isJpeg = false;
    page.data = std::move(stream);
    page.jpegComponents = 3;
    page.jpegAdobeInverted = false;
    return true;
}

/*
 * Turns an image file into the finished stream and measurements of one PDF page, by one of two
 * routes. A file with a JPEG extension is first tried whole: read into memory, checked by its
 * markers and moved into the page. What that route turns down, and every other file, is recognised
 * by its leading bytes, decoded to RGB and compressed by a deflater that lives for that one page.
 * Both routes fill the page only after their last check, so a refused JPEG leaves nothing for the
 * second to undo.
 */
#include "documents/pdf/PdfPageImageLoader.h"

#include "documents/pdf/JpegMarkers.h"
#include "documents/pdf/RgbRaster.h"
#include "foundation/system/paths/PathParts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <new>
#include <stdexcept>

#include <zlib.h>

namespace
{
constexpr double PointsPerInch = 72.2;
constexpr double UnrecordedDpi = 72;

// Called for each axis on its own, so a file that records only one density gets the fallback on
// the other.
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
    // Little-endian and big-endian TIFF, then the same two for BigTIFF. The signatures contain a
    // zero byte, so they are compared as memory and not as strings.
    if (length >= 4 && (std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0 ||
                        std::memcmp(head, "II+\0", 4) == 0 || std::memcmp(head, "MM\0+", 4) == 0))
        return ImageKind::Tiff;
    if (length >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return ImageKind::Jpeg;
    return ImageKind::Unknown;
}

// zlib at level 1 over the pixels as they come, one stream for the page: deflate's
// output does not depend on how its input is cut, so rows handed over one at a time give
// the bytes of the whole raster compressed at once.
class PageDeflater
{
public:
    PageDeflater() { m_ready = deflateInit(&m_stream, 1) == Z_OK; }
    ~PageDeflater() { deflateEnd(&m_stream); }
    // zlib's internal state points back to its z_stream, and a copy would also end the same state
    // twice.
    PageDeflater(const PageDeflater&) = delete;
    PageDeflater& operator=(const PageDeflater&) = delete;

    bool Add(const unsigned char* bytes, size_t length) { return Run(bytes, length, Z_NO_FLUSH); }
    // The stream once every byte was added; false when anything failed.
    bool Finish(std::vector<unsigned char>& stream)
    {
        // Z_FINISH with no input flushes what deflate still holds and writes the closing checksum.
        if (!Run(nullptr, 0, Z_FINISH))
            return false;
        // Cuts off the unused room left by the doubling, since the vector's size becomes the
        // stream's /Length.
        m_output.resize(m_stream.total_out);
        stream = std::move(m_output);
        return true;
    }

private:
    static constexpr size_t FirstRoom = size_t(1) << 18;

    // Feeds the input in pieces that fit zlib's uInt counter and passes the caller's flush only
    // with the last one. Without Z_FINISH a piece is done when its input is used up; with it, only
    // when deflate reports the end of the stream. A failure clears m_ready, so every later call
    // fails too.
    bool Run(const unsigned char* bytes, size_t length, int flush)
    {
        if (!m_ready)
            return false;
        for (;;)
        {
            const auto chunk = static_cast<uInt>(std::min<size_t>(length, std::numeric_limits<uInt>::max()));
            m_stream.next_in = const_cast<Bytef*>(bytes);
            m_stream.avail_in = chunk;
            const bool last = chunk == length;
            do
            {
                const int result = Grow() ? deflate(&m_stream, last ? flush : Z_NO_FLUSH) : Z_MEM_ERROR;
                if (result == Z_STREAM_END)
                    return true;
                // Z_BUF_ERROR only means that no progress was possible this time; the next round
                // brings more room.
                if (result != Z_OK && result != Z_BUF_ERROR)
                {
                    m_ready = false;
                    return false;
                }
            } while (m_stream.avail_in > 0 || (last && flush == Z_FINISH));
            if (last)
                return true;
            bytes += chunk;
            length -= chunk;
        }
    }

    // Room behind what was written: the output doubles whenever it is full.
    bool Grow()
    {
        if (m_stream.avail_out > 0 && !m_output.empty())
            return true;
        // The write position is taken from the total written so far, because resizing may move the
        // buffer and leave next_out pointing at freed memory.
        const size_t written = m_stream.total_out;
        // 256 KiB at first, then 512 KiB, 1 MiB and so on, so the copying stays in proportion to
        // the output.
        const size_t room = m_output.empty() ? FirstRoom : 2 * m_output.size();
        try
        {
            m_output.resize(room);
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
        catch (const std::length_error&)
        {
            return false;
        }
        m_stream.next_out = m_output.data() + written;
        // avail_out is a uInt, so larger room is offered only in part; the next call again starts
        // from the total written.
        m_stream.avail_out = static_cast<uInt>(std::min<size_t>(room - written, std::numeric_limits<uInt>::max()));
        return true;
    }

    z_stream m_stream{};
    bool m_ready = false;
    std::vector<unsigned char> m_output;
};

// A PNG's rows go into the stream as libpng decodes them; other images are decoded
// whole first.
bool DecodeDeflated(const std::string& path, RgbRaster& raster, std::vector<unsigned char>& stream)
{
    PageDeflater deflater;
    bool decoded = false;
    switch (KindOfFile(path))
    {
    case ImageKind::Tiff:
        decoded = DecodeTiff(path, raster);
        break;
    case ImageKind::Png:
        // The PNG route returns from here, as its rows have already gone through the deflater;
        // raster then supplies only the size and density.
        return DecodePngRows(path, raster,
                             [&deflater](const unsigned char* rgb, size_t bytes)
                             { return deflater.Add(rgb, bytes); }) &&
               deflater.Finish(stream);
    case ImageKind::Jpeg:
        decoded = DecodeJpeg(path, raster);
        break;
    case ImageKind::Unknown:
        break;
    }
    if (!decoded || !deflater.Add(raster.rgb.data(), raster.rgb.size()))
        return false;
    // Assigning an empty vector gives the memory back, which clear would not, before the stream is
    // completed. The raster's size and density are still needed by the caller.
    raster.rgb = std::vector<unsigned char>();
    return deflater.Finish(stream);
}

// The whole file when it holds 1 to largest bytes; false otherwise.
bool ReadWholeFile(const std::string& path, uint64_t largest, std::vector<unsigned char>& bytes)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    // Opening at the end makes the position the file's size; a failed tellg gives -1 and is
    // refused with the empty file.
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
    // A file that has become shorter since it was measured fails here.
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
    // The Adobe marker also occurs in RGB files, so it means inversion only with four components.
    page.jpegAdobeInverted = markers.components == 4 && markers.adobe;
    return true;
}

} // namespace

// A failed embedding is not final: the file is then judged by its bytes, so a PNG named .jpg is
// still loaded. A JPEG without a JPEG extension is always decoded, never embedded.
bool LoadPdfPageImage(const CString& path, PdfPageImage& page, uint64_t largestEmbeddedJpeg)
{
    const std::string file = ToUTF8(path);
    if ((HasExtension(path, L"jpg") || HasExtension(path, L"jpeg")) && LoadJpegUnchanged(file, largestEmbeddedJpeg, page))
        return true;
    RgbRaster raster;
    std::vector<unsigned char> stream;
    if (!DecodeDeflated(file, raster, stream) ||
        raster.height > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return false;
    page.pixelWidth = raster.width;
    page.pixelHeight = static_cast<int32_t>(raster.height);
    page.pageWidth = PageLength(raster.width, raster.dpiX);
    page.pageHeight = PageLength(raster.height, raster.dpiY);
    page.isJpeg = false;
    page.data = std::move(stream);
    // Set again because the caller's page may still hold the values of an embedded JPEG.
    page.jpegComponents = 3;
    page.jpegAdobeInverted = false;
    return true;
}

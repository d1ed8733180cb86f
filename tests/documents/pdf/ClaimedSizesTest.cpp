// Image files whose headers claim more pixels than a page may have, or than their few
// hundred bytes can hold: the writer refuses the page before it takes memory for it.
// The sanitizer run stops any allocation above its limit (AllocationLimit.cpp), so a
// raster made from the claimed size fails the test there.
#include "PdfTestSupport.h"

#include "documents/pdf/ImagesToPdf.h"
#include "documents/pdf/PdfPageImageLoader.h"
#include "documents/pdf/RgbRaster.h"

#include <cstdint>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

namespace
{
std::string BigEndian32(uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string LittleEndian(uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i));
    return out;
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    const std::string typed = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return BigEndian32(static_cast<uint32_t>(data.size())) + typed + BigEndian32(static_cast<uint32_t>(crc));
}

// An 8-bit RGB PNG of that size whose image data is 100 compressed zero bytes.
std::string ClaimingPng(uint32_t side)
{
    std::string header = BigEndian32(side) + BigEndian32(side);
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string zeros(100, '\0');
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(zeros.size())));
    uLongf length = static_cast<uLongf>(packed.size());
    compress(packed.data(), &length, reinterpret_cast<const Bytef*>(zeros.data()),
             static_cast<uLong>(zeros.size()));
    return std::string("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", std::string(reinterpret_cast<const char*>(packed.data()), length)) +
           PngChunk("IEND", "");
}

// An uncompressed 8-bit grey TIFF of that size in one strip of 16 bytes.
std::string ClaimingTiff(uint32_t side)
{
    struct Field
    {
        uint16_t tag;
        uint16_t type; // 3 SHORT, 4 LONG
        uint32_t value;
    };
    const Field fields[] = {{256, 4, side}, {257, 4, side}, {258, 3, 8},    {259, 3, 1}, {262, 3, 1},
                            {273, 4, 122},  {277, 3, 1},    {278, 4, side}, {279, 4, 16}};
    std::string out = std::string("II*\0", 4) + LittleEndian(8, 4) + LittleEndian(9, 2);
    for (const Field& field : fields)
        out += LittleEndian(field.tag, 2) + LittleEndian(field.type, 2) + LittleEndian(1, 4) +
               LittleEndian(field.value, field.type == 3 ? 2 : 4) +
               std::string(field.type == 3 ? 2 : 0, '\0');
    out += LittleEndian(0, 4);
    return out + std::string(16, '\x80');
}

// A baseline JPEG of 16 × 16 pixels whose frame header is made to claim that size.
std::string ClaimingJpeg(const std::string& folder, uint32_t side)
{
    const std::string path = folder + "/small.jpg";
    WriteJpeg(path, BlockImage{16, 16, 1, 1, {{90, 90, 90}}});
    std::string bytes = ReadBytes(path);
    const size_t frame = bytes.find("\xFF\xC0");
    EXPECT_NE(frame, std::string::npos);
    const std::string size = {static_cast<char>(side >> 8), static_cast<char>(side)};
    bytes.replace(frame + 5, 2, size);
    bytes.replace(frame + 7, 2, size);
    return bytes;
}

// Without the sanitizer the process's address space is held to what it uses and one
// gigabyte more while the claims are read, so that a raster made from a claimed size
// fails instead of filling the machine's memory.
class AddressSpaceCeiling
{
public:
    AddressSpaceCeiling()
    {
#ifndef __SANITIZE_ADDRESS__
        std::ifstream statm("/proc/self/statm");
        unsigned long long pages = 0;
        statm >> pages;
        m_Set = getrlimit(RLIMIT_AS, &m_Old) == 0;
        rlimit lowered = m_Old;
        lowered.rlim_cur = static_cast<rlim_t>(pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) +
                                               (1ull << 30));
        m_Set = m_Set && setrlimit(RLIMIT_AS, &lowered) == 0;
#endif
    }
    ~AddressSpaceCeiling()
    {
        if (m_Set)
            setrlimit(RLIMIT_AS, &m_Old);
    }
    AddressSpaceCeiling(const AddressSpaceCeiling&) = delete;
    AddressSpaceCeiling& operator=(const AddressSpaceCeiling&) = delete;

private:
    rlimit m_Old{};
    bool m_Set = false;
};
} // namespace

TEST_F(PdfTest, HeadersClaimingMorePixelsThanTheirFilesHoldAreRefusedBeforeAnyRaster)
{
    // 60,000 × 60,000 is beyond any page; 10,000 × 10,000 is a page, but not in a few
    // hundred bytes of these codings.
    for (uint32_t side : {60000u, 10000u})
    {
        const struct
        {
            const char* name;
            std::string bytes;
        } cases[] = {
            {"claim.png", ClaimingPng(side)},
            {"claim.tif", ClaimingTiff(side)},
            {"claim.jpg", ClaimingJpeg(m_Folder.Path(), side)},
            // JPEG bytes under another name are decoded, not embedded.
            {"jpeg.png", ClaimingJpeg(m_Folder.Path(), side)},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(side));
            ASSERT_LT(c.bytes.size(), 1000u);
            WriteBytes(Path(c.name), c.bytes);
            const std::string target = Path(std::string(c.name) + ".pdf");
            AddressSpaceCeiling ceiling;
            PdfPageImage page;
            EXPECT_FALSE(LoadPdfPageImage(Wide(Path(c.name)), page));
            EXPECT_EQ(WriteImagesToPdf(Wide(Path(c.name)), Wide(target)), 0);
            EXPECT_FALSE(std::filesystem::exists(target));
        }
    }
    EXPECT_TRUE(m_Errors.empty());
}

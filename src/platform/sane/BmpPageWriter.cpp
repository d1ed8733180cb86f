/*
 * Puts a BMP file header in front of a bitmap block and publishes the file by renaming it once it
 * is complete.
 */
#include "platform/sane/BmpPageWriter.h"

#include "platform/sane/DibLayout.h"

#include <cstdio>
#include <cstring>

namespace
{
void PutDword(std::uint8_t* p, std::uint32_t value)
{
    // Lowest byte first, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(value >> (8 * i));
}
} // namespace

bool WriteBmpPage(const std::string& path, const std::vector<std::uint8_t>& dib)
{
    if (dib.size() < sizeof(DibHeader))
        return false;
    DibHeader header;
    std::memcpy(&header, dib.data(), sizeof header);
    std::uint8_t fileHeader[14] = {'B', 'M'};
    PutDword(fileHeader + 2, std::uint32_t(sizeof fileHeader + dib.size()));
    // A 40-byte header with 8 bits per pixel and biClrUsed 0 gives 14 + 40 + 1024 = 1078.
    PutDword(fileHeader + 10, std::uint32_t(sizeof fileHeader + DibPixelOffset(header)));

    const std::string partPath = path + ".part";
    std::FILE* pFile = std::fopen(partPath.c_str(), "wb");
    if (!pFile)
        return false;
    bool written = std::fwrite(fileHeader, 1, sizeof fileHeader, pFile) == sizeof fileHeader
                   && std::fwrite(dib.data(), 1, dib.size(), pFile) == dib.size();
    // Closing flushes buffered bytes and can fail, so its result counts; it comes first so that
    // the file is closed after a failed write too.
    written = std::fclose(pFile) == 0 && written;
    if (written && std::rename(partPath.c_str(), path.c_str()) == 0)
        return true;
    std::remove(partPath.c_str());
    return false;
}

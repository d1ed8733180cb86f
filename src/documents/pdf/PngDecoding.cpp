#include "documents/pdf/RgbRaster.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <png.h>

namespace
{
struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

// libpng leaves its functions by longjmp on an error; the report itself is not wanted.
void PngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Everything that lives across the setjmp is kept here, outside the frame it may unwind.
struct PngReading
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
    std::vector<unsigned char> row;
    ~PngReading() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

// Into raster.rgb, or row by row to the consumer when there is one.
bool ReadPng(FILE* file, uint64_t fileBytes, PngReading& reading, RgbRaster& raster, const RgbRowConsumer* consume)
{
    png_structp png = reading.png;
    png_infop info = reading.info;
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    // Each chunk's CRC already guards the image data; zlib's own checksum over the
    // inflated bytes would only do that again.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    // The stored pixels, before any change to their form, come out of the compressed data.
    const uint64_t storedBits = static_cast<uint64_t>(png_get_bit_depth(png, info)) * png_get_channels(png, info);
    if (!PagePixelsAllowed(width, height, fileBytes, storedBits, DeflateBestRatio))
        return false;

    // Whatever the stored form, 8-bit RGB comes out; alpha is dropped.
    png_set_strip_16(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    {
        if (png_get_bit_depth(png, info) < 8)
            png_set_expand_gray_1_2_4_to_8(png);
        png_set_gray_to_rgb(png);
    }
    png_set_strip_alpha(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 3)
        return false;

    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    if (consume != nullptr && !interlaced)
    {
        if (!AllocatePixels(reading.row, width, 1, 3))
            return false;
        for (png_uint_32 y = 0; y < height; ++y)
        {
            png_read_row(png, reading.row.data(), nullptr);
            if (!(*consume)(reading.row.data(), reading.row.size()))
                return false;
        }
    }
    else
    {
        if (!AllocatePixels(raster.rgb, width, height, 3))
            return false;
        reading.rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y)
            reading.rows[y] = raster.rgb.data() + static_cast<size_t>(y) * width * 3;
        png_read_image(png, reading.rows.data());
        if (consume != nullptr)
        {
            const bool taken = (*consume)(raster.rgb.data(), raster.rgb.size());
            raster.rgb = std::vector<unsigned char>();
            if (!taken)
                return false;
        }
    }
    png_read_end(png, nullptr);

    raster.width = width;
    raster.height = height;
    png_uint_32 xPerUnit = 0;
    png_uint_32 yPerUnit = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    if (png_get_pHYs(png, info, &xPerUnit, &yPerUnit, &unit) != 0 && unit == PNG_RESOLUTION_METER)
    {
        raster.dpiX = xPerUnit * 0.0254;
        raster.dpiY = yPerUnit * 0.0254;
    }
    return true;
}

bool Decode(const std::string& path, RgbRaster& raster, const RgbRowConsumer* consume)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    PngReading reading;
    reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (reading.png == nullptr)
        return false;
    reading.info = png_create_info_struct(reading.png);
    if (reading.info == nullptr)
        return false;
    if (ReadPng(file.get(), FileBytes(path), reading, raster, consume))
        return true;
    raster = RgbRaster();
    return false;
}
} // namespace

bool DecodePng(const std::string& path, RgbRaster& raster)
{
    return Decode(path, raster, nullptr);
}

bool DecodePngRows(const std::string& path, RgbRaster& raster, const RgbRowConsumer& consume)
{
    return Decode(path, raster, &consume);
}

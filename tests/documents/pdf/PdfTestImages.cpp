/*
 * Turns a grid of coloured blocks into PNG, TIFF and JPEG files through libpng, libtiff and
 * libjpeg, and reads and writes whole files as bytes. Each image writer goes through the rows from
 * the top, asks BlockImage::At for the colour of each pixel and hands the library one row at a
 * time from a single buffer. The two PNG functions differ only in the flag they pass to their
 * shared writer. An image file that cannot be opened fails a fatal assertion, which leaves the
 * writer but not the test that called it.
 */
#include "PdfTestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

Rgb BlockImage::At(uint32_t x, uint32_t y) const
{
    // Whole-number division finds the block: with 240 pixels in 3 columns, x = 79 gives 237 / 240
    // = 0 and x = 80 gives 1. The product is taken in 64 bits so that it cannot overflow. x must
    // be below width and y below height, or the index leaves the grid.
    const int column = static_cast<int>(static_cast<uint64_t>(x) * columns / width);
    const int row = static_cast<int>(static_cast<uint64_t>(y) * rows / height);
    return blocks[static_cast<size_t>(row * columns + column)];
}

namespace
{
void WritePngRows(const std::string& path, const BlockImage& image, double dpi, bool grey)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (dpi > 0)
    {
        // PNG stores whole pixels per metre, so the value is rounded: 300 dpi becomes 11811, which
        // reads back as slightly less than 300.
        const auto perMetre = static_cast<png_uint_32>(std::lround(dpi / 0.0254));
        png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    }
    png_set_compression_level(png, 1);
    // This writes the chunks that come before the image data, so the header and the resolution
    // must be set by now.
    png_write_info(png, info);
    // The buffer has room for RGB; a grey image fills and writes only the first third of it.
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * 3);
    for (uint32_t y = 0; y < image.height; ++y)
    {
        for (uint32_t x = 0; x < image.width; ++x)
        {
            const Rgb c = image.At(x, y);
            if (grey)
                row[x] = c.r;
            else
            {
                row[3 * x] = c.r;
                row[3 * x + 1] = c.g;
                row[3 * x + 2] = c.b;
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // libpng does not close a file given to png_init_io, so it is closed here, once the last chunk
    // is written.
    std::fclose(file);
}
} // namespace

void WritePng(const std::string& path, const BlockImage& image, double dpi)
{
    WritePngRows(path, image, dpi, false);
}

void WriteGreyPng(const std::string& path, const BlockImage& image, double dpi)
{
    WritePngRows(path, image, dpi, true);
}

void WriteTiff(const std::string& path, const BlockImage& image, double dpi)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tiff, nullptr) << path;
    // The tags describe the layout of the rows and must be set before the first scanline is
    // written.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, image.width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, image.height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    // The three samples of a pixel lie next to each other, as the loop below fills them.
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    if (dpi > 0)
    {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(dpi));
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(dpi));
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    }
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * 3);
    for (uint32_t y = 0; y < image.height; ++y)
    {
        for (uint32_t x = 0; x < image.width; ++x)
        {
            const Rgb c = image.At(x, y);
            row[3 * x] = c.r;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.b;
        }
        TIFFWriteScanline(tiff, row.data(), y, 0);
    }
    // Closing writes out what is still buffered along with the directory of tags, without which
    // the file cannot be read.
    TIFFClose(tiff);
}

void WriteJpeg(const std::string& path, const BlockImage& image, int components, double dpi, int quality)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error handler goes in before jpeg_create_compress, which may already need it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = image.width;
    info.image_height = image.height;
    info.input_components = components;
    // jpeg_set_defaults picks the colour space of the file from this one, so it must be set first.
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // The density follows jpeg_set_defaults, which would reset it. Unit 1 means dots per inch.
    // libjpeg stores it in the JFIF marker, which it writes for grey and colour files but not for
    // CMYK, where dpi has no effect.
    if (dpi > 0)
    {
        info.density_unit = 1;
        info.X_density = static_cast<UINT16>(std::lround(dpi));
        info.Y_density = static_cast<UINT16>(std::lround(dpi));
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * static_cast<size_t>(components));
    for (uint32_t y = 0; y < image.height; ++y)
    {
        for (uint32_t x = 0; x < image.width; ++x)
        {
            const Rgb c = image.At(x, y);
            unsigned char* p = row.data() + static_cast<size_t>(x) * static_cast<size_t>(components);
            if (components == 1)
                p[0] = c.r;
            else if (components == 3)
            {
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
            }
            else
            {
                // Inverted CMYK without black: the stored sample is the colour's own channel.
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                // Inverted, 255 means no black ink. A block of 220, 30, 30 thus stands for inks
                // 35, 225, 225, 0, and 255 - 35 gives back the red of 220.
                p[3] = 255;
            }
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    // Finishing writes the buffered data and the end marker, so it has to come before the
    // structure is destroyed and the file closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary that closes at the end of the statement, so the bytes are handed
    // over before the function returns. Existing content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

/*
 * Decodes a JPEG file into RGB pixels with libjpeg. DecodeJpeg owns the file and the decoder state
 * and installs the error handlers; ReadJpeg sets the jump target and runs the decoding. A libjpeg
 * error jumps back into ReadJpeg, which answers false, and DecodeJpeg then empties the raster.
 */
#include "documents/pdf/RgbRaster.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace
{
struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

// The manager has to stay the first member: libjpeg keeps only a pointer to it, and LeaveOnError
// casts that pointer back to the whole struct.
struct JpegErrorExit
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process.
void LeaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorExit*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Unit 1 is dots per inch and unit 2 dots per centimetre: 118 per centimetre give 299.72. The
// result 0 means unknown.
double DotsPerInch(unsigned density, unsigned unit)
{
    if (density == 0)
        return 0;
    if (unit == 1)
        return density;
    return unit == 2 ? density * 2.54 : 0;
}

// CMYK as libjpeg hands it out; an Adobe marker means every sample is stored inverted.
void CmykRowToRgb(const unsigned char* cmyk, unsigned char* rgb, uint32_t width, bool inverted)
{
    for (uint32_t x = 0; x < width; ++x, cmyk += 4, rgb += 3)
    {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c)
        {
            const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
            // Both factors are brightness here, 255 meaning no ink. Adding 127 rounds the
            // division: 128 and 128 give (16384 + 127) / 255 = 64.
            rgb[c] = static_cast<unsigned char>((ink * k + 127) / 255);
        }
    }
}

// Everything that lives across the setjmp is kept here, outside the frame it may unwind.
struct JpegReading
{
    jpeg_decompress_struct info{};
    JpegErrorExit error{};
    std::vector<unsigned char> cmykRow;
    ~JpegReading() { jpeg_destroy_decompress(&info); }
};

bool ReadJpeg(FILE* file, uint64_t fileBytes, JpegReading& reading, RgbRaster& raster)
{
    jpeg_decompress_struct& info = reading.info;
    // Errors raised further down land here a second time with a value other than 0. The buffers
    // belong to reading and raster in the caller, so the jump skips no destructor of theirs.
    if (setjmp(reading.error.jump))
        return false;
    jpeg_stdio_src(&info, file);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    // Checked on the header alone, before decompression starts and pixel memory is taken for the
    // stated size.
    if (!PagePixelsAllowed(info.image_width, info.image_height, fileBytes, 1,
                           JpegBestRatio(info.progressive_mode == 0 && info.arith_code == 0)))
        return false;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // libjpeg turns YCCK into CMYK but not CMYK into RGB, so that last step is done row by row
    // below.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    const uint32_t width = info.output_width;
    const uint32_t height = info.output_height;
    if (!AllocatePixels(raster.rgb, width, height, 3))
        return false;
    if (cmyk && !AllocatePixels(reading.cmykRow, width, 1, 4))
        return false;
    while (info.output_scanline < height)
    {
        // Worked out before the read, because jpeg_read_scanlines advances output_scanline.
        unsigned char* row = raster.rgb.data() + static_cast<size_t>(info.output_scanline) * width * 3;
        JSAMPROW target = cmyk ? reading.cmykRow.data() : row;
        jpeg_read_scanlines(&info, &target, 1);
        if (cmyk)
            CmykRowToRgb(reading.cmykRow.data(), row, width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    raster.width = width;
    raster.height = height;
    // The density fields come from the JFIF marker; without it the raster keeps its own resolution
    // values.
    if (info.saw_JFIF_marker)
    {
        raster.dpiX = DotsPerInch(info.X_density, info.density_unit);
        raster.dpiY = DotsPerInch(info.Y_density, info.density_unit);
    }
    return true;
}
} // namespace

bool DecodeJpeg(const std::string& path, RgbRaster& raster)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    JpegReading reading;
    // jpeg_std_error fills in every handler, so the two replacements must follow it.
    reading.info.err = jpeg_std_error(&reading.error.manager);
    reading.error.manager.error_exit = LeaveOnError;
    reading.error.manager.output_message = IgnoreMessage;
    jpeg_create_decompress(&reading.info);
    if (ReadJpeg(file.get(), FileBytes(path), reading, raster))
        return true;
    raster = RgbRaster();
    return false;
}

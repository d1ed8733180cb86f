// Converts 200 generated A4 scans at 300 dpi (100 grey PNG, 100 colour JPEG) into PDF
// files, once with WriteImagesToPdf (one PDF per scan) and once with img2pdf (one run per
// kind over all its files, so that its start-up is paid twice, not 200 times), and prints
// the pages per second of both and their ratio. The scans are made below the temporary
// folder and removed afterwards.
// Run by hand: build/bench/images_to_pdf

#include "documents/pdf/ImagesToPdf.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>
#include <png.h>

extern char** environ;

namespace
{
constexpr uint32_t Width = 2480;
constexpr uint32_t Height = 3508;
constexpr int ScansPerKind = 100;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A page of text-like lines: white paper with dark strokes of random length in rows.
std::vector<unsigned char> ScanPixels(int channels)
{
    std::mt19937 random(42);
    std::vector<unsigned char> pixels(static_cast<size_t>(Width) * Height * channels, 245);
    for (uint32_t line = 300; line + 40 < Height - 300; line += 70)
        for (uint32_t x = 250; x < Width - 250;)
        {
            const uint32_t word = 40 + random() % 200;
            const unsigned char ink = static_cast<unsigned char>(20 + random() % 60);
            for (uint32_t y = line; y < line + 30; ++y)
                for (uint32_t dx = 0; dx < word && x + dx < Width - 250; ++dx)
                    if (random() % 3 != 0)
                        for (int c = 0; c < channels; ++c)
                            pixels[(static_cast<size_t>(y) * Width + x + dx) * channels + c] =
                                static_cast<unsigned char>(c == 2 ? ink + 80 : ink);
            x += word + 30;
        }
    return pixels;
}

void WriteGreyPng(const std::string& path)
{
    const std::vector<unsigned char> pixels = ScanPixels(1);
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, Width, Height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, 11811, 11811, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (uint32_t y = 0; y < Height; ++y)
        png_write_row(png, pixels.data() + static_cast<size_t>(y) * Width);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

void WriteColourJpeg(const std::string& path)
{
    const std::vector<unsigned char> pixels = ScanPixels(3);
    FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = Width;
    info.image_height = Height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    info.density_unit = 1;
    info.X_density = 300;
    info.Y_density = 300;
    jpeg_start_compress(&info, TRUE);
    for (uint32_t y = 0; y < Height; ++y)
    {
        JSAMPROW row = const_cast<unsigned char*>(pixels.data()) + static_cast<size_t>(y) * Width * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

// The scans of one kind: the first one generated, the others copies of it.
std::vector<std::string> MakeScans(const std::filesystem::path& folder, const char* extension,
                                   void (*write)(const std::string&))
{
    std::vector<std::string> paths;
    for (int i = 0; i < ScansPerKind; ++i)
        paths.push_back((folder / ("Scan" + std::to_string(i) + extension)).string());
    write(paths.front());
    for (int i = 1; i < ScansPerKind; ++i)
        std::filesystem::copy_file(paths.front(), paths[static_cast<size_t>(i)]);
    return paths;
}

double TimeWriter(const std::vector<std::string>& sources, const std::filesystem::path& out, int& failures)
{
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < sources.size(); ++i)
        if (WriteImagesToPdf(FromUTF8(sources[i]), FromUTF8((out / ("orva" + std::to_string(i) + ".pdf")).string())) != 1)
            ++failures;
    return SecondsSince(start);
}

// One img2pdf run over all the files into one PDF; negative when it could not run.
double TimeImg2pdf(const std::vector<std::string>& sources, const std::string& target)
{
    std::vector<std::string> words = {"img2pdf", "-o", target};
    words.insert(words.end(), sources.begin(), sources.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, "img2pdf", nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return SecondsSince(start);
}
} // namespace

int main()
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("orva-images-to-pdf-bench-" + std::to_string(::getpid()));
    const std::filesystem::path out = root / "out";
    std::filesystem::create_directories(out);
    std::printf("Generating %d grey PNG and %d colour JPEG scans of %u x %u pixels at 300 dpi ...\n", ScansPerKind,
                ScansPerKind, Width, Height);
    const std::vector<std::string> png = MakeScans(root, ".png", WriteGreyPng);
    const std::vector<std::string> jpeg = MakeScans(root, ".jpg", WriteColourJpeg);

    int failures = 0;
    const double orvaPng = TimeWriter(png, out, failures);
    const double orvaJpeg = TimeWriter(jpeg, out, failures);
    const double img2pdfPng = TimeImg2pdf(png, (out / "img2pdf_png.pdf").string());
    const double img2pdfJpeg = TimeImg2pdf(jpeg, (out / "img2pdf_jpg.pdf").string());
    std::filesystem::remove_all(root);

    const double pages = 2.0 * ScansPerKind;
    std::printf("WriteImagesToPdf: %.1f pages/s (PNG %.1f, JPEG %.1f)%s\n", pages / (orvaPng + orvaJpeg),
                ScansPerKind / orvaPng, ScansPerKind / orvaJpeg, failures > 0 ? ", with failures" : "");
    if (img2pdfPng < 0 || img2pdfJpeg < 0)
    {
        std::printf("img2pdf: could not be run\n");
        return 1;
    }
    std::printf("img2pdf:          %.1f pages/s (PNG %.1f, JPEG %.1f)\n", pages / (img2pdfPng + img2pdfJpeg),
                ScansPerKind / img2pdfPng, ScansPerKind / img2pdfJpeg);
    std::printf("ratio WriteImagesToPdf / img2pdf: %.2f\n", (img2pdfPng + img2pdfJpeg) / (orvaPng + orvaJpeg));
    return failures > 0 ? 1 : 0;
}

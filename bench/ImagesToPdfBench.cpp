// Converts 100 generated grey A4 PNG scans at 300 dpi into one PDF file with
// WriteImageListToPdf and with img2pdf (one run over all the files), then 100 colour JPEG
// scans the same way, in alternating rounds (writer, img2pdf, writer, img2pdf ...), and
// prints for each kind the median and range of the rounds' wall-clock ratios writer /
// img2pdf (below 1: the writer is faster), with the load average before and after; then
// the writer's time on one worker and whether its file has the same bytes. The scans are
// made below the temporary folder and removed afterwards.
// Run by hand: build/bench/images_to_pdf [rounds]   (5 rounds unless given)

#include "PeerRounds.h"
#include "ThreadCpuClock.h"
#include "documents/pdf/ImagesToPdf.h"

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace
{
constexpr uint32_t Width = 2480;
constexpr uint32_t Height = 3508;
constexpr int ScansPerKind = 100;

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

// The scans into one PDF with the program's writer (workers 0: one for each processor);
// negative when it failed.
double TimeWriter(const std::vector<std::string>& sources, const std::string& target, unsigned workers = 0)
{
    std::vector<CString> paths;
    for (const std::string& source : sources)
        paths.push_back(FromUTF8(source));
    const auto start = std::chrono::steady_clock::now();
    if (!WriteImageListToPdfOnWorkers(paths, FromUTF8(target), workers))
        return -1;
    return SecondsSince(start);
}

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

// The writer on one worker once, beside the last round's file of many.
void CompareOneWorker(const char* kind, const std::vector<std::string>& sources, const std::filesystem::path& out)
{
    const double processor = ThreadCpuSeconds();
    const double one = TimeWriter(sources, (out / "one.pdf").string(), 1);
    std::printf("%s on one worker: %.3f s (%.3f s of processor time), %s bytes as on one for each processor\n",
                kind, one, ThreadCpuSeconds() - processor,
                SameBytes(out / "one.pdf", out / "orva.pdf") ? "the same" : "OTHER");
}

// One img2pdf run over all the files into one PDF; negative when it could not run.
double TimeImg2pdf(const std::vector<std::string>& sources, const std::string& target)
{
    std::vector<std::string> words = {"img2pdf", "-o", target};
    words.insert(words.end(), sources.begin(), sources.end());
    return TimePeerCommand(words);
}

// Alternating rounds of both on the same scans; the time ratios program / img2pdf.
bool CompareRounds(const char* kind, const std::vector<std::string>& sources, const std::filesystem::path& out,
                   int rounds, std::vector<double>& ratios)
{
    for (int round = 0; round < rounds; ++round)
    {
        const double orva = TimeWriter(sources, (out / "orva.pdf").string());
        const double peer = TimeImg2pdf(sources, (out / "img2pdf.pdf").string());
        if (orva < 0 || peer <= 0)
        {
            std::printf("%s round %d: %s failed\n", kind, round + 1, orva < 0 ? "the writer" : "img2pdf");
            return false;
        }
        std::printf("%s round %d: writer %.3f s, img2pdf %.3f s\n", kind, round + 1, orva, peer);
        ratios.push_back(orva / peer);
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    const int rounds = RoundsFromArguments(argc, argv, 5);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("orva-images-to-pdf-bench-" + std::to_string(::getpid()));
    const std::filesystem::path out = root / "out";
    std::filesystem::create_directories(out);
    std::printf("Generating %d grey PNG and %d colour JPEG scans of %u x %u pixels at 300 dpi ...\n", ScansPerKind,
                ScansPerKind, Width, Height);
    const std::vector<std::string> png = MakeScans(root, ".png", WriteGreyPng);
    const std::vector<std::string> jpeg = MakeScans(root, ".jpg", WriteColourJpeg);

    PrintLoadAverage("before");
    std::vector<double> pngRatios;
    std::vector<double> jpegRatios;
    bool ran = CompareRounds("PNG", png, out, rounds, pngRatios);
    if (ran)
        CompareOneWorker("PNG", png, out);
    ran = ran && CompareRounds("JPEG", jpeg, out, rounds, jpegRatios);
    if (ran)
        CompareOneWorker("JPEG", jpeg, out);
    PrintLoadAverage("after");
    std::filesystem::remove_all(root);
    if (!ran)
        return 1;
    PrintRatio("100 PNG pages, time writer / img2pdf", pngRatios);
    PrintRatio("100 JPEG pages, time writer / img2pdf", jpegRatios);
    return 0;
}

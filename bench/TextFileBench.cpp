// Reads a 50 MB 8-bit text file line by line with CStdioFileEx and prints the rate,
// beside the rate of reading the same bytes in blocks with no line handling.
// Run by hand: build/bench/text_file [megabytes]

#include "foundation/text/encodings/StdioFileEx.h"
#include "platform/PrivateTempFolder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Lines of 20 to 119 characters with umlauts and Windows-1252 punctuation.
void WriteSample(const std::string& path, size_t bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::string line;
    for (size_t written = 0, n = 0; written < bytes; ++n)
    {
        line.assign(20 + n % 100, 'a' + static_cast<char>(n % 26));
        line[n % line.size()] = '\xE4';
        line[(n * 7) % line.size()] = '\x80';
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), file);
        written += line.size();
    }
    std::fclose(file);
}
} // namespace

int main(int argc, char** argv)
{
    const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    const std::string path = ToUTF8(GetPrivateTempFolder()) + "bench_text_file.txt";
    WriteSample(path, megabytes * 1024 * 1024);

    auto start = std::chrono::steady_clock::now();
    size_t blockBytes = 0;
    {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        static char block[1 << 16];
        for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
            blockBytes += got;
        std::fclose(file);
    }
    const double blockSeconds = Seconds(start);

    start = std::chrono::steady_clock::now();
    size_t lines = 0, characters = 0;
    {
        CStdioFileEx file;
        file.SetCodePage(1252);
        if (!file.Open(FromUTF8(path), CFile::modeRead))
            return 1;
        CString line;
        while (file.ReadString(line))
        {
            ++lines;
            characters += static_cast<size_t>(line.GetLength());
        }
        file.Close();
    }
    const double lineSeconds = Seconds(start);
    std::remove(path.c_str());

    const double mb = static_cast<double>(blockBytes) / (1024.0 * 1024.0);
    std::printf("%zu lines, %zu characters from %.1f MB\n", lines, characters, mb);
    std::printf("CStdioFileEx::ReadString  %8.1f MB/s\n", mb / lineSeconds);
    std::printf("block reads (fread)       %8.1f MB/s\n", mb / blockSeconds);
    std::printf("ratio                     %8.2f\n", blockSeconds / lineSeconds);
    return 0;
}

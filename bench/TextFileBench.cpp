// Reads a 50 MB text file line by line with CStdioFileEx, as UTF-8 and as Windows-1252,
// and prints each rate beside the rate of reading the same file in blocks with fread and
// no line handling, measured in the same run, and their ratio. Times are the thread's
// processor time, the fastest of several turns.
// Run by hand: build/bench/text_file [megabytes]

#include "ThreadCpuClock.h"
#include "foundation/text/encodings/StdioFileEx.h"
#include "platform/PrivateTempFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Lines of 20 to 119 characters ending in CR LF, each with one umlaut and one euro sign
// in the form of the code page.
void WriteSample(const std::string& path, size_t bytes, const std::string& umlaut, const std::string& euro)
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
        const size_t letters = 20 + n % 100;
        line.assign(letters, 'a' + static_cast<char>(n % 26));
        line.replace(n % letters, 1, umlaut);
        line.replace((n * 7) % (letters - 1), 1, euro);
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), file);
        written += line.size();
    }
    std::fclose(file);
}

double BlockReadSeconds(const std::string& path, size_t& bytes)
{
    const double start = ThreadCpuSeconds();
    bytes = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    static char block[1 << 16];
    for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes += got;
    std::fclose(file);
    return ThreadCpuSeconds() - start;
}

double LineReadSeconds(const std::string& path, int codePage, size_t& lines, size_t& characters)
{
    const double start = ThreadCpuSeconds();
    lines = characters = 0;
    CStdioFileEx file;
    file.SetCodePage(codePage);
    if (!file.Open(FromUTF8(path), CFile::modeRead))
        std::exit(1);
    CString line;
    while (file.ReadString(line))
    {
        ++lines;
        characters += static_cast<size_t>(line.GetLength());
    }
    file.Close();
    return ThreadCpuSeconds() - start;
}

void Measure(const char* name, int codePage, const std::string& umlaut, const std::string& euro,
             size_t megabytes)
{
    const std::string path = ToUTF8(GetPrivateTempFolder()) + "bench_text_file.txt";
    WriteSample(path, megabytes * 1024 * 1024, umlaut, euro);
    size_t bytes = 0, lines = 0, characters = 0;
    // Both read the file in turns, after one untimed read puts it in the page cache; the
    // fastest of the turns counts, as the one least disturbed by other work on the machine.
    BlockReadSeconds(path, bytes);
    double blockSeconds = 1e9, lineSeconds = 1e9;
    for (int turn = 0; turn < 5; ++turn)
    {
        blockSeconds = std::min(blockSeconds, BlockReadSeconds(path, bytes));
        lineSeconds = std::min(lineSeconds, LineReadSeconds(path, codePage, lines, characters));
    }
    std::remove(path.c_str());

    const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
    std::printf("%s: %zu lines, %zu characters from %.1f MB\n", name, lines, characters, mb);
    std::printf("  CStdioFileEx::ReadString  %8.1f MB/s\n", mb / lineSeconds);
    std::printf("  block reads (fread)       %8.1f MB/s\n", mb / blockSeconds);
    std::printf("  ratio                     %8.3f\n", blockSeconds / lineSeconds);
}
} // namespace

int main(int argc, char** argv)
{
    const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    Measure("UTF-8", 65001, "\xC3\xA4", "\xE2\x82\xAC", megabytes);
    Measure("Windows-1252", 1252, "\xE4", "\x80", megabytes);
    return 0;
}

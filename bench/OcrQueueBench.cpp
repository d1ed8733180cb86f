// Recognises the text of 20 generated A4 pages at 300 dpi (grey PNG, a dozen printed
// lines each, rendered from a PDF by poppler's pdftoppm) through the background queue
// (QueuePageRecognition for every page, then the wait until the queue is idle) and with
// tesseract alone on the same pages with the same arguments, one after the other, in
// alternating rounds (queue, tesseract, queue, tesseract ...), and prints the median and
// range of the rounds' wall-clock ratios queue / tesseract alone, with the load average:
// the queue runs tesseract at a lower priority, which loses to other load on the machine,
// so the figure says little without it. Busy threads, when asked for, spin beside the
// rounds as other programs would load a quiet machine. The pages are made below the
// temporary folder and removed afterwards.
// Run by hand: build/bench/ocr_queue [rounds] [busy threads]   (3 rounds and no busy
// threads unless given; a few minutes)

#include "PeerRounds.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "options/Options.h"
#include "scanning/OcrQueue.h"
#include "scanning/TesseractProgram.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int PageCount = 20;
constexpr int LinesPerPage = 12;
constexpr unsigned QueueTimeoutMs = 3600000;

// A PDF of the pages with printed lines in Helvetica, written by hand: object 3 + 2i is
// page i, 4 + 2i its content, the last object the font.
std::string PagesPdf()
{
    const char* const words[] = {"Rechnung",   "Nummer", "Hamburg", "Oktober", "Betrag",
                                 "Stadtwerke", "Kunde",  "Zahlung", "Vertrag", "Datum",
                                 "Lieferung",  "Konto",  "Steuer",  "Monat"};
    std::mt19937 random(20);
    const int font = 3 + 2 * PageCount;
    std::vector<std::string> objects;
    std::string kids;
    for (int page = 0; page < PageCount; ++page)
    {
        kids += " " + std::to_string(3 + 2 * page) + " 0 R";
        std::string stream = "BT /F1 16 Tf 72 760 Td";
        for (int line = 0; line < LinesPerPage; ++line)
        {
            stream += " (";
            for (int word = 0; word < 6; ++word)
                stream += std::string(word > 0 ? " " : "") + words[random() % std::size(words)];
            stream += " " + std::to_string(random() % 10000) + ") Tj 0 -28 Td";
        }
        stream += " ET";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " +
                          std::to_string(4 + 2 * page) + " 0 R /Resources << /Font << /F1 " +
                          std::to_string(font) + " 0 R >> >> >>");
        objects.push_back("<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream +
                          "\nendstream");
    }
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    std::string pdf =
        "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n2 0 obj << /Type /Pages /Kids [" + kids +
        " ] /Count " + std::to_string(PageCount) + " >> endobj\n";
    for (size_t i = 0; i < objects.size(); ++i)
        pdf += std::to_string(3 + i) + " 0 obj " + objects[i] + " endobj\n";
    return pdf + "trailer << /Root 1 0 R >>\n%%EOF\n";
}

std::vector<std::string> MakePages(const std::filesystem::path& folder)
{
    std::ofstream(folder / "pages.pdf", std::ios::binary) << PagesPdf();
    if (TimePeerCommand({"pdftoppm", "-png", "-gray", "-r", "300", (folder / "pages.pdf").string(),
                         (folder / "page").string()}) < 0)
        return {};
    std::vector<std::string> pages;
    for (int page = 1; page <= PageCount; ++page)
    {
        char name[32];
        std::snprintf(name, sizeof name, "page-%02d.png", page);
        if (!std::filesystem::exists(folder / name))
            return {};
        pages.push_back((folder / name).string());
    }
    return pages;
}

// The recognised-text files go beside the pages, as for stored scans.
CString PagePathOf(const std::string& page)
{
    return FromUTF8(page.substr(0, page.size() - 4) + ".pdf");
}

double TimeQueue(const std::vector<std::string>& pages)
{
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& page : pages)
        QueuePageRecognition(FromUTF8(page), PagePathOf(page), false, false);
    if (!WaitForOcrQueue(QueueTimeoutMs))
        return -1;
    return SecondsSince(start);
}

// The same program and words as the queue's jobs, without the queue.
double TimeTesseractAlone(const std::vector<std::string>& pages)
{
    const CString program = LocateTesseract();
    const CString parameters = g_Options.GetParameter_tesseract();
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& page : pages)
    {
        const CString pagePath = PagePathOf(page);
        std::vector<std::string> words = {ToUTF8(program)};
        for (const CString& word : TesseractArguments(
                 FromUTF8(page), BuildFilename(GetFolderPart(pagePath), GetTitlePart(pagePath)), parameters,
                 TesseractFolderOf(program)))
            words.push_back(ToUTF8(word));
        if (TimePeerCommand(words) < 0)
            return -1;
    }
    return SecondsSince(start);
}

bool CompareRounds(const std::vector<std::string>& pages, int rounds, std::vector<double>& ratios)
{
    for (int round = 0; round < rounds; ++round)
    {
        const double queue = TimeQueue(pages);
        const double alone = TimeTesseractAlone(pages);
        if (queue < 0 || alone <= 0)
        {
            std::printf("round %d: %s failed\n", round + 1, queue < 0 ? "the queue" : "tesseract");
            return false;
        }
        std::printf("round %d: queue %.2f s, tesseract alone %.2f s\n", round + 1, queue, alone);
        std::fflush(stdout);
        ratios.push_back(queue / alone);
    }
    return true;
}

// Threads that spin until told to stop.
class BusyThreads
{
public:
    explicit BusyThreads(int count)
    {
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back(
                [this]
                {
                    volatile unsigned long spin = 0;
                    while (!m_stop.load(std::memory_order_relaxed))
                        spin = spin + 1;
                });
    }
    ~BusyThreads()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};
} // namespace

int main(int argc, char** argv)
{
    const int rounds = RoundsFromArguments(argc, argv, 3);
    if (LocateTesseract().IsEmpty())
    {
        std::printf("tesseract is not installed\n");
        return 1;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orva-ocr-queue-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::vector<std::string> pages = MakePages(folder);
    if (pages.empty())
    {
        std::printf("the pages could not be made (pdftoppm)\n");
        std::filesystem::remove_all(folder);
        return 1;
    }
    std::printf("%d pages of %d lines at 300 dpi, tesseract %s\n", PageCount, LinesPerPage,
                ToUTF8(g_Options.GetParameter_tesseract()).c_str());

    const int busy = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
    PrintLoadAverage("before");
    std::vector<double> ratios;
    bool ran = false;
    {
        const BusyThreads threads(busy);
        ran = CompareRounds(pages, rounds, ratios);
    }
    PrintLoadAverage("after");
    ShutdownOcrQueue();
    std::filesystem::remove_all(folder);
    if (!ran)
        return 1;
    std::printf("busy threads beside the rounds: %d\n", busy);
    PrintRatio("20 pages, time queue / tesseract alone", ratios);
    return 0;
}

// Loads and saves a generated project file of 100,102 records (the project, one archive
// with 100 binders and 100,000 documents, with names, keywords, comments and dates as
// scans carry them) and prints, against the goals of at most 3,000 instructions per record
// each way and at most 1 KiB of memory per record:
//   - the wall-clock time of a load and of a save, median of several rounds, each in a
//     process of its own, with the load average;
//   - the processor time of a load and of a save against that of a plain read of the same
//     file, in alternating rounds (load, read, save, read ...), medians of the ratios;
//   - the peak memory of a process that loaded the file, per record, and less that of one
//     that only started;
//   - the instructions per record of one load and one save, counted by callgrind (when
//     valgrind is on PATH), only inside the document's open and save; without valgrind
//     the processor-time ratios above stand in for them.
// The file is made below the temporary folder and removed afterwards.
// Run by hand: build/bench/project_file [rounds]   (5 rounds unless given; about a minute
// more with valgrind)
// The child modes, run by the bench itself: "make FILE", "load FILE", "save FILE TARGET",
// "read FILE", "start". The timing ones print their wall-clock and processor seconds.

#include "PeerRounds.h"
#include "ThreadCpuClock.h"
#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "folders/FolderClassRegistration.h"
#include "folders/Mappe.h"
#include "project/ORVA_Dokument.h"
#include "project/ProjectClassRegistration.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int BinderCount = 100;
constexpr int DocumentCount = 100000;
constexpr int RecordCount = 2 + BinderCount + DocumentCount;

void RegisterClasses()
{
    EnsureProjectClassesRegistered();
    EnsureFolderClassesRegistered();
    EnsureDocumentClassesRegistered();
}

bool MakeProjectFile(const std::string& path)
{
    const char* const kinds[] = {"Rechnung", "Kontoauszug", "Vertrag", "Brief", "Lieferschein", "Bescheid"};
    const char* const senders[] = {"Stadtwerke", "Sparkasse", "Finanzamt", "Müller GmbH", "Versicherung"};
    auto document = std::make_unique<CORVA_Dokument>();
    document->OnNewDocument();
    CProjekt* pProjekt = document->GetProjekt();
    pProjekt->SetBezeichnung(L"Kanzlei");
    auto* pArchive = new CVerzeichnis; // owned by the project's list
    CTreeEntry::AttachAsChild(pArchive, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
    pArchive->SetDocument(document.get());
    pArchive->SetBezeichnung(L"Post");
    pArchive->Set_Verzeichnis(L"/daten/post");
    for (int b = 0; b < BinderCount; ++b)
    {
        auto* pMappe = new CMappe; // owned by the archive's list
        pMappe->SetBezeichnung(FromUTF8("Mappe " + std::to_string(b)));
        pMappe->SetKommentar(L"Vorgänge");
        CObArray* pBinders = pArchive->GetMappen();
        CTreeEntry::AttachAsChild(pMappe, pBinders, pArchive, 0);
        pMappe->SetDocument(document.get());
    }
    for (int n = 0; n < DocumentCount; ++n)
    {
        auto* pDocument = new CDokumentendatei; // owned by the archive's list
        const std::string kind = kinds[n % std::size(kinds)];
        const std::string sender = senders[n % std::size(senders)];
        pDocument->SetBezeichnung(FromUTF8(kind + " " + sender + " " + std::to_string(n)));
        pDocument->SetDateiname(FromUTF8("Scan" + std::to_string(100000 + n) + ".pdf"));
        pDocument->SetKeywort(FromUTF8(kind + ";" + sender));
        if (n % 4 == 0)
            pDocument->SetKommentar(L"Bezahlt per Überweisung");
        pDocument->SetDatum(COleDateTime(2020 + n % 5, 1 + n % 12, 1 + n % 28, 0, 0, 0));
        pDocument->SetScandatum(COleDateTime(2024, 1 + n % 12, 1 + n % 28, 9, n % 60, 0));
        CObArray* pList = pArchive->GetDokumente();
        CTreeEntry::AttachAsChild(pDocument, pList, pArchive, 0);
        pDocument->SetDocument(document.get());
    }
    return document->OnSaveDocument(FromUTF8(path)) != FALSE;
}

// Runs this program with the words: its peak size, and the wall-clock and processor
// seconds its first output line gives.
PeerRun RunSelf(const char* self, std::vector<std::string> words, const std::string& output)
{
    words.insert(words.begin(), self);
    PeerRun run = RunPeerCommand(std::move(words), output);
    if (run.seconds < 0)
        return run;
    std::ifstream in(output);
    if (!(in >> run.seconds >> run.cpuSeconds))
        run.seconds = -1;
    return run;
}

// What a timed child prints: the wall clock and its processor time since the start.
void PrintTimesSince(std::chrono::steady_clock::time_point start, double cpuStart)
{
    std::printf("%.6f %.6f\n", SecondsSince(start), ThreadCpuSeconds() - cpuStart);
    std::fflush(stdout);
}

// The instructions callgrind counts inside the function, or -1.
double CountInstructions(const char* self, const std::string& function, std::vector<std::string> words,
                         const std::filesystem::path& folder)
{
    const std::string out = (folder / "callgrind.out").string();
    std::vector<std::string> command = {"valgrind", "--tool=callgrind", "--toggle-collect=" + function,
                                        "--callgrind-out-file=" + out, self};
    command.insert(command.end(), words.begin(), words.end());
    if (TimePeerCommand(command) < 0)
        return -1;
    std::ifstream in(out);
    std::string line;
    double total = -1;
    while (std::getline(in, line))
        if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0)
            total = std::atof(line.c_str() + line.find(':') + 1);
    std::filesystem::remove(out);
    return total;
}

int ChildLoad(const char* file)
{
    RegisterClasses();
    auto document = std::make_unique<CORVA_Dokument>();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    if (!document->OnOpenDocument(FromUTF8(file)))
        return 1;
    PrintTimesSince(start, cpuStart);
    // The records' destruction belongs to closing, not to what is measured.
    _exit(0);
}

int ChildSave(const char* file, const char* target)
{
    RegisterClasses();
    auto document = std::make_unique<CORVA_Dokument>();
    if (!document->OnOpenDocument(FromUTF8(file)))
        return 1;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    if (!document->OnSaveDocument(FromUTF8(target)))
        return 1;
    PrintTimesSince(start, cpuStart);
    _exit(0);
}

// The peer: the file's bytes read in large pieces and nothing done with them.
int ChildRead(const char* file)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    const int fd = ::open(file, O_RDONLY);
    if (fd < 0)
        return 1;
    std::vector<char> buffer(1 << 16);
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0)
    {
    }
    ::close(fd);
    if (got < 0)
        return 1;
    PrintTimesSince(start, cpuStart);
    return 0;
}

int ChildStart()
{
    RegisterClasses();
    auto document = std::make_unique<CORVA_Dokument>();
    std::printf("0 0\n");
    return 0;
}

int ChildMake(const char* file)
{
    RegisterClasses();
    if (!MakeProjectFile(file))
        return 1;
    std::printf("0 0\n");
    std::fflush(stdout);
    _exit(0);
}

double Median(std::vector<double> values)
{
    return SummariseRatios(std::move(values)).median;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "load") == 0)
        return ChildLoad(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "save") == 0)
        return ChildSave(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "read") == 0)
        return ChildRead(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "start") == 0)
        return ChildStart();
    if (argc == 3 && std::strcmp(argv[1], "make") == 0)
        return ChildMake(argv[2]);

    const int rounds = RoundsFromArguments(argc, argv, 5);
    const std::string ownPath = OwnProgramPath();
    if (ownPath.empty())
        return 1;
    const char* selfPath = ownPath.c_str();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orva-project-file-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "Projekt.orp").string();
    const std::string saved = (folder / "Gespeichert.orp").string();
    const std::string output = (folder / "child.txt").string();
    // Made by a child, so that this process stays small: a spawned child's peak counts
    // the memory of the process it was spawned from.
    if (RunSelf(selfPath, {"make", file}, output).seconds < 0)
    {
        std::printf("the project file could not be made\n");
        return 1;
    }
    std::printf("project file of %d records, %llu bytes\n", RecordCount,
                static_cast<unsigned long long>(std::filesystem::file_size(file)));

    PrintLoadAverage("before");
    std::vector<double> loads;
    std::vector<double> saves;
    std::vector<double> loadRatios;
    std::vector<double> saveRatios;
    long loadPeak = 0;
    for (int round = 0; round < rounds; ++round)
    {
        const PeerRun load = RunSelf(selfPath, {"load", file}, output);
        const PeerRun readBeforeSave = RunSelf(selfPath, {"read", file}, output);
        const PeerRun save = RunSelf(selfPath, {"save", file, saved}, output);
        const PeerRun readAfterSave = RunSelf(selfPath, {"read", file}, output);
        if (load.seconds < 0 || save.seconds < 0 || readBeforeSave.seconds < 0 || readAfterSave.seconds < 0)
        {
            std::printf("round %d: a child failed\n", round + 1);
            return 1;
        }
        // A read too quick for the clock to tell counts as one microsecond.
        const double read = std::max((readBeforeSave.cpuSeconds + readAfterSave.cpuSeconds) / 2, 1e-6);
        std::printf("round %d: load %.3f s, save %.3f s, peak after loading %ld KiB; processor time "
                    "load %.3f s, save %.3f s, plain read %.4f s\n",
                    round + 1, load.seconds, save.seconds, load.peakKiB, load.cpuSeconds, save.cpuSeconds, read);
        loads.push_back(load.seconds);
        saves.push_back(save.seconds);
        loadRatios.push_back(load.cpuSeconds / read);
        saveRatios.push_back(save.cpuSeconds / read);
        loadPeak = std::max(loadPeak, load.peakKiB);
    }
    const long startPeak = RunSelf(selfPath, {"start"}, output).peakKiB;
    const bool sameBytes = std::filesystem::file_size(file) == std::filesystem::file_size(saved);
    PrintLoadAverage("after");
    std::printf("load %.3f s, save %.3f s (medians)%s\n", Median(loads), Median(saves),
                sameBytes ? "" : "; the saved file differs in size from the loaded one");
    PrintRatio("processor time of a load against a plain read of the file", loadRatios);
    PrintRatio("processor time of a save against a plain read of the file", saveRatios);
    const double perRecordKiB = static_cast<double>(loadPeak) / RecordCount;
    std::printf(
        "peak memory %ld KiB, %.2f KiB per record (goal 1, ratio %.2f); %ld KiB more than a process that "
        "only started, %.2f KiB per record\n",
        loadPeak, perRecordKiB, perRecordKiB / 1.0, loadPeak - startPeak,
        static_cast<double>(loadPeak - startPeak) / RecordCount);

    const double loadInstructions =
        CountInstructions(selfPath, "CORVA_Dokument::OnOpenDocument*", {"load", file}, folder);
    const double saveInstructions =
        CountInstructions(selfPath, "CORVA_Dokument::OnSaveDocument*", {"save", file, saved}, folder);
    if (loadInstructions > 0 && saveInstructions > 0)
    {
        std::printf(
            "instructions per record: load %.0f (goal 3000, ratio %.2f), save %.0f (goal 3000, ratio %.2f)\n",
            loadInstructions / RecordCount, loadInstructions / RecordCount / 3000,
            saveInstructions / RecordCount, saveInstructions / RecordCount / 3000);
    }
    else
        std::printf("instructions per record: not counted (valgrind missing or failed); the processor-time "
                    "ratios above stand in for them\n");
    std::filesystem::remove_all(folder);
    return 0;
}

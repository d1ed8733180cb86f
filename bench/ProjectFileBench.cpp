// Loads and saves a generated project file of 100,102 records (the project, one archive
// with 100 binders and 100,000 documents, with names, keywords, comments and dates as
// scans carry them) and prints, against the goals of at most 3,000 instructions per record
// each way and at most 1 KiB of memory per record:
//   - the wall-clock time of a load and of a save, median of several rounds, each in a
//     process of its own, with the load average;
//   - the peak memory of a process that loaded the file, per record, and less that of one
//     that only started;
//   - the instructions per record of one load and one save, counted by callgrind (when
//     valgrind is on PATH), only inside the document's open and save.
// The file is made below the temporary folder and removed afterwards.
// Run by hand: build/bench/project_file [rounds]   (5 rounds unless given; about a minute
// more with valgrind)
// The child modes, run by the bench itself: "make FILE", "load FILE", "save FILE TARGET",
// "start".

#include "PeerRounds.h"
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

double SecondsFromText(const char* text)
{
    return text != nullptr ? std::atof(text) : -1;
}

// Runs this program with the words: its peak size and its first output line read as seconds.
PeerRun RunSelf(const char* self, std::vector<std::string> words, const std::string& output)
{
    words.insert(words.begin(), self);
    PeerRun run = RunPeerCommand(std::move(words), output);
    if (run.seconds < 0)
        return run;
    std::ifstream in(output);
    std::string line;
    std::getline(in, line);
    run.seconds = SecondsFromText(line.c_str());
    return run;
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
    if (!document->OnOpenDocument(FromUTF8(file)))
        return 1;
    std::printf("%.6f\n", SecondsSince(start));
    std::fflush(stdout);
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
    if (!document->OnSaveDocument(FromUTF8(target)))
        return 1;
    std::printf("%.6f\n", SecondsSince(start));
    std::fflush(stdout);
    _exit(0);
}

int ChildStart()
{
    RegisterClasses();
    auto document = std::make_unique<CORVA_Dokument>();
    std::printf("0\n");
    return 0;
}

int ChildMake(const char* file)
{
    RegisterClasses();
    if (!MakeProjectFile(file))
        return 1;
    std::printf("0\n");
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
    long loadPeak = 0;
    for (int round = 0; round < rounds; ++round)
    {
        const PeerRun load = RunSelf(selfPath, {"load", file}, output);
        const PeerRun save = RunSelf(selfPath, {"save", file, saved}, output);
        if (load.seconds < 0 || save.seconds < 0)
        {
            std::printf("round %d: a child failed\n", round + 1);
            return 1;
        }
        std::printf("round %d: load %.3f s, save %.3f s, peak after loading %ld KiB\n", round + 1,
                    load.seconds, save.seconds, load.peakKiB);
        loads.push_back(load.seconds);
        saves.push_back(save.seconds);
        loadPeak = std::max(loadPeak, load.peakKiB);
    }
    const long startPeak = RunSelf(selfPath, {"start"}, output).peakKiB;
    const bool sameBytes = std::filesystem::file_size(file) == std::filesystem::file_size(saved);
    PrintLoadAverage("after");
    std::printf("load %.3f s, save %.3f s (medians)%s\n", Median(loads), Median(saves),
                sameBytes ? "" : "; the saved file differs in size from the loaded one");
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
        std::printf("instructions per record: not counted (valgrind missing or failed)\n");
    std::filesystem::remove_all(folder);
    return 0;
}

// Times the full-text search (the second kind of search) over a generated project of
// 10,000 documents in 100 folders, each with a recognised-text side file of about 2 KB
// of German UTF-8 text, beside `grep -r -l -F` over the same side files, for three words
// found in 12, 300 and 2,500 of the files. The search is typed as a user types it, in
// mixed case with umlauts; grep is given the word as the files spell it. Each turn runs
// the search and grep one after the other, in alternating order; per word it prints the
// medians of the turns and the median and range of the per-turn ratios, by processor time
// (the search thread's, grep's own) and by wall clock, and the load average before and
// after, since the machine may be shared. The files are made below the temporary folder and
// removed afterwards.
// Run: cmake --build build --target orva_bench_search && build/bench/search [turns]
// (7 turns unless given).

#include "PeerRounds.h"
#include "ThreadCpuClock.h"
#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "folders/FolderClassRegistration.h"
#include "folders/Ordner.h"
#include "folders/SearchResultRows.h"
#include "model/TreeModelShell.h"
#include "panes/Suchen.h"
#include "project/ORVA_Dokument.h"
#include "project/ProjectClassRegistration.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int FolderCount = 100;
constexpr int DocumentsPerFolder = 100;
constexpr int DocumentCount = FolderCount * DocumentsPerFolder;
constexpr size_t SideFileBytes = 2048;

struct Word
{
    const char* inFiles; // as the side files spell it
    const char* typed;   // as the user types it
    int files;           // how many side files hold it
    int offset;          // picks which files
};

const Word Words[] = {
    {"Grundsteuerbescheid", "grundsteuerBESCHEID", 12, 0},
    {"Müllgebühren", "müllgebühren", 300, 3001},
    {"Kfz-Versicherung", "KFZ-versicherung", 2500, 6007},
};

// 5761 is prime to 10,000, so n -> n * 5761 mod 10,000 runs through every number
// once and exactly `files` documents are picked.
bool Holds(const Word& word, int n)
{
    return (static_cast<long>(n) * 5761 + word.offset) % DocumentCount < word.files;
}

const char* const Filler[] = {
    "Sehr geehrte Damen und Herren, ",
    "wir bestätigen den Eingang Ihres Schreibens vom 12. März. ",
    "Die Überweisung erfolgt zum Monatsende auf das bekannte Konto. ",
    "Bitte prüfen Sie die beigefügten Unterlagen sorgfältig.\n",
    "Für Rückfragen stehen wir Ihnen gern zur Verfügung. ",
    "Mit freundlichen Grüßen aus München\n",
    "Zahlbar innerhalb von 14 Tagen ohne Abzug. ",
    "Öffnungszeiten: Montag bis Freitag 8 bis 17 Uhr.\n",
};

std::string SideText(int n)
{
    std::string text = "Dokument " + std::to_string(n) + "\n";
    for (size_t k = static_cast<size_t>(n); text.size() < SideFileBytes; k = k * 7 + 3)
        text += Filler[k % std::size(Filler)];
    text.resize(SideFileBytes);
    // A cut through a multi-byte character would make the file Windows-1252.
    while ((static_cast<unsigned char>(text.back()) & 0xC0) == 0x80 ||
           static_cast<unsigned char>(text.back()) >= 0xC0)
        text.pop_back();
    for (const Word& word : Words)
        if (Holds(word, n))
            text.insert(text.find(' ', (static_cast<size_t>(n) * 37) % (text.size() / 2)) + 1,
                        std::string(word.inFiles) + " ");
    return text;
}

class CBenchPane : public ISearchPaneValues, public ITreeModelShell
{
public:
    explicit CBenchPane(CTreeDocument* pDocument) : m_pDocument(pDocument) {}
    CString GetSearchText() override { return Text; }
    int GetScope() override { return 0; }
    int GetMode() override { return 1; }
    void ClearResults() override { Rows = 0; }
    void PostDocumentChanged() override {}
    CTreeDocument* GetActiveTreeDocument() override { return m_pDocument; }

    CString Text;
    int Rows = 0;

private:
    CTreeDocument* m_pDocument;
};

struct Times
{
    double cpu = 0;
    double wall = 0;
};

Times TimeSearch(CBenchPane& pane, const Word& word)
{
    pane.Text = FromUTF8(word.typed);
    const double cpu = ThreadCpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    RunSearchNow();
    return {ThreadCpuSeconds() - cpu,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count()};
}

// grep writes its list into a file: given /dev/null it would stop at the first hit.
Times TimeGrep(const std::filesystem::path& root, const Word& word, const std::string& listFile, int& found)
{
    const PeerRun run =
        RunPeerCommand({"grep", "-r", "-l", "-F", "--include=*.txt", word.inFiles, root.string()}, listFile);
    if (run.seconds < 0)
    {
        std::printf("grep could not be run\n");
        std::exit(1);
    }
    found = 0;
    std::ifstream list(listFile);
    for (std::string line; std::getline(list, line);)
        ++found;
    return {run.cpuSeconds, run.seconds};
}

double Median(const std::vector<double>& values)
{
    return SummariseRatios(values).median;
}
} // namespace

int main(int argc, char** argv)
{
    const int turns = RoundsFromArguments(argc, argv, 7);
    EnsureProjectClassesRegistered();
    EnsureFolderClassesRegistered();
    EnsureDocumentClassesRegistered();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("orva-search-bench-" + std::to_string(::getpid()));
    const std::string listFile = root.string() + ".grep";

    auto document = std::make_unique<CORVA_Dokument>();
    document->OnNewDocument();
    CProjekt* pProjekt = document->GetProjekt();
    auto* pArchive = new CVerzeichnis; // owned by the project's list
    CTreeEntry::AttachAsChild(pArchive, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
    pArchive->Set_Verzeichnis(FromUTF8(root.string()));
    pArchive->SetDocument(document.get());
    for (int f = 0; f < FolderCount; ++f)
    {
        const std::string name = "Ordner" + std::to_string(f);
        std::filesystem::create_directories(root / name);
        auto* pOrdner = new COrdner; // owned by the archive's list
        pOrdner->SetPfad(FromUTF8(name));
        CObArray* pFolders = pArchive->GetOrdnerList();
        CTreeEntry::AttachAsChild(pOrdner, pFolders, pArchive, 0);
        pOrdner->SetDocument(document.get());
        for (int d = 0; d < DocumentsPerFolder; ++d)
        {
            const int n = f * DocumentsPerFolder + d;
            const std::string file = "Dok" + std::to_string(n);
            std::ofstream(root / name / (file + ".tif")) << "x";
            std::ofstream(root / name / (file + ".txt"), std::ios::binary) << SideText(n);
            auto* pDocument = new CDokumentendatei; // owned by the folder's list
            pDocument->SetBezeichnung(FromUTF8("Scan " + std::to_string(n)));
            pDocument->SetDateiname(FromUTF8(file + ".tif"));
            CObArray* pList = pOrdner->GetDokumente();
            CTreeEntry::AttachAsChild(pDocument, pList, pOrdner, 0);
            pDocument->SetDocument(document.get());
        }
    }

    CBenchPane pane(document.get());
    SetTreeModelShell(&pane);
    SetSearchPaneValues(&pane);
    SetSearchResultRowReceiver([&pane](const CString&, const CString&, const CString&, const CString&,
                                       CTreeEntry*) { ++pane.Rows; });

    std::printf("documents %d in %d folders, %d turns\n", DocumentCount, FolderCount, turns);
    PrintLoadAverage("before");
    int grepFound = 0;
    for (const Word& word : Words)
    {
        // One untimed turn of each puts the files into the page cache.
        TimeSearch(pane, word);
        TimeGrep(root, word, listFile, grepFound);
        std::vector<double> searchCpu, grepCpu, cpuRatios, searchWall, grepWall, wallRatios;
        for (int turn = 0; turn < turns; ++turn)
        {
            Times search, grep;
            if (turn % 2 == 0)
            {
                search = TimeSearch(pane, word);
                grep = TimeGrep(root, word, listFile, grepFound);
            }
            else
            {
                grep = TimeGrep(root, word, listFile, grepFound);
                search = TimeSearch(pane, word);
            }
            searchCpu.push_back(search.cpu);
            grepCpu.push_back(grep.cpu);
            cpuRatios.push_back(grep.cpu > 0 ? search.cpu / grep.cpu : 0.0);
            searchWall.push_back(search.wall);
            grepWall.push_back(grep.wall);
            wallRatios.push_back(grep.wall > 0 ? search.wall / grep.wall : 0.0);
        }
        std::printf("\"%s\" in %d files: search found %d, grep %d%s\n", word.typed, word.files, pane.Rows,
                    grepFound, pane.Rows == grepFound ? "" : "  (differ)");
        const RatioRange cpu = SummariseRatios(cpuRatios);
        const RatioRange wall = SummariseRatios(wallRatios);
        std::printf("  processor  search %.3f s  grep %.3f s  ratio %.2f (%.2f-%.2f)\n", Median(searchCpu),
                    Median(grepCpu), cpu.median, cpu.lowest, cpu.highest);
        std::printf("  wall       search %.3f s  grep %.3f s  ratio %.2f (%.2f-%.2f)\n", Median(searchWall),
                    Median(grepWall), wall.median, wall.lowest, wall.highest);
    }
    PrintLoadAverage("after");

    SetSearchResultRowReceiver({});
    SetSearchPaneValues(nullptr);
    SetTreeModelShell(nullptr);
    document.reset();
    std::filesystem::remove_all(root);
    std::remove(listFile.c_str());
    return 0;
}

// Times a deep reconciliation of an archive over a generated tree of 583 directories with
// 5,051 document files (and 2,500 side and other files that are no documents; fixed seed,
// up to five levels deep), beside `find DIR -type f` over the same tree, in alternating
// rounds (reconciliation, find, reconciliation, find ...), each round on a new project
// with the tree in the file system's cache. First the directories hold no info files;
// then the project is saved once, which writes each folder's "Ordner.inf" (only a changed
// folder writes its own, so every folder is marked changed first, as a user's edits
// would), and the rounds run again with the info files read. Prints the median and range
// of the rounds' wall-clock ratios reconciliation / find for both, with the load average,
// and the same for the processor time (the reconciliation's thread beside find's process,
// user and system), which other programs on a busy machine disturb less. The tree is
// made below the temporary folder and removed afterwards.
// Run by hand: build/bench/reconcile [rounds]   (7 rounds unless given)

#include "PeerRounds.h"
#include "ThreadCpuClock.h"
#include "documents/DocumentClassRegistration.h"
#include "folders/FolderClassRegistration.h"
#include "folders/Ordner.h"
#include "model/SubtreeWalk.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int DirectoryCount = 583;
constexpr int DocumentCount = 5051;
constexpr int OtherFileCount = 2500;
constexpr int DeepestLevel = 5;

struct Tree
{
    std::filesystem::path root;
    int folders = 0;
    int documents = 0;
};

// Directories hang below the root or a random earlier one; files go into random
// directories, the root included, with the extensions of a scanned office's archive.
Tree MakeTree()
{
    Tree tree;
    tree.root =
        std::filesystem::temp_directory_path() / ("orva-reconcile-bench-" + std::to_string(::getpid()));
    std::mt19937 random(583);
    std::vector<std::filesystem::path> directories = {tree.root};
    std::vector<int> levels = {0};
    std::filesystem::create_directories(tree.root);
    while (static_cast<int>(directories.size()) < DirectoryCount + 1)
    {
        const size_t parent = random() % directories.size();
        if (levels[parent] >= DeepestLevel)
            continue;
        const std::filesystem::path directory =
            directories[parent] / ("Ordner " + std::to_string(directories.size()) + " Akten");
        std::filesystem::create_directory(directory);
        directories.push_back(directory);
        levels.push_back(levels[parent] + 1);
    }
    const char* const documentExtensions[] = {".pdf",  ".pdf", ".pdf", ".tif",  ".tif", ".jpg",
                                              ".docx", ".odt", ".png", ".xlsx", ".msg"};
    const char* const otherExtensions[] = {".txt", ".txt", ".ki", ".bak"};
    for (int i = 0; i < DocumentCount + OtherFileCount; ++i)
    {
        const bool document = i < DocumentCount;
        const char* extension = document ? documentExtensions[random() % std::size(documentExtensions)]
                                         : otherExtensions[random() % std::size(otherExtensions)];
        const std::filesystem::path& directory = directories[random() % directories.size()];
        std::ofstream(directory / ("Scan_" + std::to_string(i) + extension)) << "x";
    }
    tree.folders = DirectoryCount;
    tree.documents = DocumentCount;
    return tree;
}

struct Project
{
    std::unique_ptr<CORVA_Dokument> document;
    CVerzeichnis* archive = nullptr;
};

Project NewProject(const Tree& tree)
{
    Project project;
    project.document = std::make_unique<CORVA_Dokument>();
    project.document->OnNewDocument();
    CProjekt* pProjekt = project.document->GetProjekt();
    project.archive = new CVerzeichnis; // owned by the project's list
    CTreeEntry::AttachAsChild(project.archive, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
    project.archive->Set_Verzeichnis(FromUTF8(tree.root.string()));
    project.archive->SetDocument(project.document.get());
    project.archive->Setsofort_auf_Dokumente_untersuchen(1);
    return project;
}

struct Times
{
    double seconds = 0;
    double cpuSeconds = 0;
};

Times TimeReconciliation(const Project& project)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    project.archive->ReconcileWithDirectory(1);
    return {SecondsSince(start), ThreadCpuSeconds() - cpuStart};
}

// The folders and documents below the archive.
void CountRecords(CTreeEntry* pArchive, int& folders, int& documents)
{
    ForEachInSubtree(pArchive,
                     [&](CTreeEntry* pEntry)
                     {
                         const CString type = pEntry->GetTypeName();
                         folders += type == L"Ordner" ? 1 : 0;
                         documents += type == L"Dokumentendatei" ? 1 : 0;
                         return true;
                     });
}

// Every folder below the archive writes its info file at the next save; the number of them.
int MarkFoldersChanged(CTreeEntry* pArchive)
{
    int folders = 0;
    ForEachInSubtree(pArchive,
                     [&](CTreeEntry* pEntry)
                     {
                         if (auto* pFolder = DYNAMIC_DOWNCAST(COrdner, pEntry))
                         {
                             pFolder->SetModifiedFlag(1);
                             ++folders;
                         }
                         return true;
                     });
    return folders;
}

// The info files below the root.
int CountInfoFiles(const std::filesystem::path& root)
{
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        files += entry.path().filename() == "Ordner.inf" ? 1 : 0;
    return files;
}

struct Ratios
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

bool CompareRounds(const char* kind, const Tree& tree, int rounds, Ratios& ratios)
{
    for (int round = 0; round < rounds; ++round)
    {
        Project project = NewProject(tree);
        const Times reconcile = TimeReconciliation(project);
        int folders = 0;
        int documents = 0;
        CountRecords(project.archive, folders, documents);
        const PeerRun find = RunPeerCommand({"find", tree.root.string(), "-type", "f"});
        if (find.seconds <= 0)
        {
            std::printf("find could not be run\n");
            return false;
        }
        std::printf(
            "%s round %d: reconciliation %.3f s (%.3f s processor; %d folders, %d documents), find %.3f s "
            "(%.3f s processor)\n",
            kind, round + 1, reconcile.seconds, reconcile.cpuSeconds, folders, documents, find.seconds,
            find.cpuSeconds);
        if (folders != tree.folders || documents != tree.documents)
        {
            std::printf("the reconciliation made other records than the tree holds\n");
            return false;
        }
        ratios.wall.push_back(reconcile.seconds / find.seconds);
        if (find.cpuSeconds > 0)
            ratios.cpu.push_back(reconcile.cpuSeconds / find.cpuSeconds);
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    const int rounds = RoundsFromArguments(argc, argv, 7);
    EnsureFolderClassesRegistered();
    EnsureDocumentClassesRegistered();
    const Tree tree = MakeTree();
    // The tree into the file system's cache before the first round.
    TimePeerCommand({"find", tree.root.string(), "-type", "f"});

    PrintLoadAverage("before");
    Ratios withoutInfo;
    Ratios withInfo;
    bool ran = CompareRounds("without info files", tree, rounds, withoutInfo);
    if (ran)
    {
        Project project = NewProject(tree);
        project.archive->ReconcileWithDirectory(1);
        const int changed = MarkFoldersChanged(project.archive);
        const std::filesystem::path file = tree.root / "bench.orp";
        ran = project.document->OnSaveDocument(FromUTF8(file.string())) != FALSE;
        std::filesystem::remove(file);
        const int written = CountInfoFiles(tree.root);
        if (ran && written != changed)
        {
            std::printf("the save wrote %d info files for %d folders\n", written, changed);
            ran = false;
        }
        ran = ran && CompareRounds("with info files", tree, rounds, withInfo);
    }
    PrintLoadAverage("after");
    std::filesystem::remove_all(tree.root);
    if (!ran)
        return 1;
    PrintRatio("reconciliation / find -type f, without info files", withoutInfo.wall);
    PrintRatio("reconciliation / find -type f, with info files", withInfo.wall);
    PrintRatio("processor time, without info files", withoutInfo.cpu);
    PrintRatio("processor time, with info files", withInfo.cpu);
    return 0;
}

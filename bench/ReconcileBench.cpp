// Times a deep reconciliation of an archive over a generated tree of 10,000 document
// files in 100 directories, beside `find DIR -type f` over the same tree, and prints
// both wall-clock times and their ratio. The tree is made below the temporary folder
// and removed afterwards.
// Run by hand: build/bench/reconcile

#include "documents/DocumentClassRegistration.h"
#include "folders/FolderClassRegistration.h"
#include "options/Options.h"
#include "project/ORVA_Dokument.h"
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

namespace
{
constexpr int DirectoryCount = 100;
constexpr int FilesPerDirectory = 100;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::filesystem::path MakeTree()
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("orva-reconcile-bench-" + std::to_string(::getpid()));
    for (int d = 0; d < DirectoryCount; ++d)
    {
        const std::filesystem::path directory = root / ("Ordner" + std::to_string(d));
        std::filesystem::create_directories(directory);
        for (int f = 0; f < FilesPerDirectory; ++f)
            std::ofstream(directory / ("Bild" + std::to_string(f) + ".pdf")) << "x";
    }
    return root;
}
} // namespace

int main()
{
    EnsureFolderClassesRegistered();
    EnsureDocumentClassesRegistered();
    g_Options.SetErweiterungen(L"*.pdf");
    const std::filesystem::path root = MakeTree();

    auto document = std::make_unique<CORVA_Dokument>();
    document->OnNewDocument();
    CProjekt* pProjekt = document->GetProjekt();
    auto* pArchive = new CVerzeichnis; // owned by the project's list
    CTreeEntry::AttachAsChild(pArchive, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
    pArchive->Set_Verzeichnis(FromUTF8(root.string()));
    pArchive->SetDocument(document.get());
    pArchive->Setsofort_auf_Dokumente_untersuchen(1);

    auto start = std::chrono::steady_clock::now();
    pArchive->ReconcileWithDirectory(1);
    const double reconcile = SecondsSince(start);

    start = std::chrono::steady_clock::now();
    const std::string command = "find '" + root.string() + "' -type f > /dev/null";
    const int status = std::system(command.c_str());
    const double find = SecondsSince(start);

    std::printf("files %d in %d directories, folders made %lld\n", DirectoryCount * FilesPerDirectory,
                DirectoryCount, static_cast<long long>(pArchive->GetOrdnerList()->GetSize()));
    std::printf("deep reconciliation %.3f s\n", reconcile);
    std::printf("find -type f        %.3f s (exit %d)\n", find, status);
    std::printf("ratio               %.1f\n", find > 0 ? reconcile / find : 0.0);
    document.reset();
    std::filesystem::remove_all(root);
    return 0;
}

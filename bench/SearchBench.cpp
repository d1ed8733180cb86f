// Times a full-text search (the second kind of search) for two words over a generated
// project of 10,000 documents in 100 folders, each with a recognised-text side file of
// about 2 KB, beside `grep -l -F` over the same side files, and prints both wall-clock
// times and their ratio. The files are made below the temporary folder and removed
// afterwards.
// Run by hand: build/bench/search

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

namespace
{
constexpr int FolderCount = 100;
constexpr int DocumentsPerFolder = 100;
constexpr int SideFileBytes = 2048;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every seventh document names both words; the rest of each text is filler.
std::string SideText(int n)
{
    std::string text = n % 7 == 0 ? "Angebot der Firma Meier " : "Rechnung vom Montag ";
    while (text.size() < SideFileBytes)
        text += "Lorem ipsum dolor sit amet consectetur adipiscing elit ";
    text.resize(SideFileBytes);
    return text;
}

class CBenchPane : public ISearchPaneValues, public ITreeModelShell
{
public:
    explicit CBenchPane(CTreeDocument* pDocument) : m_pDocument(pDocument) {}
    CString GetSearchText() override { return L"angebot meier"; }
    int GetScope() override { return 0; }
    int GetMode() override { return 1; }
    void ClearResults() override { Rows = 0; }
    void PostDocumentChanged() override {}
    CTreeDocument* GetActiveTreeDocument() override { return m_pDocument; }

    int Rows = 0;

private:
    CTreeDocument* m_pDocument;
};
} // namespace

int main()
{
    EnsureProjectClassesRegistered();
    EnsureFolderClassesRegistered();
    EnsureDocumentClassesRegistered();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("orva-search-bench-" + std::to_string(::getpid()));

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
            std::ofstream(root / name / (file + ".txt")) << SideText(n);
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
    SetSearchResultRowReceiver([&pane](const CString&, const CString&, const CString&, const CString&, CTreeEntry*)
                               { ++pane.Rows; });
    auto start = std::chrono::steady_clock::now();
    RunSearchNow();
    const double search = SecondsSince(start);
    SetSearchResultRowReceiver({});
    SetSearchPaneValues(nullptr);
    SetTreeModelShell(nullptr);

    start = std::chrono::steady_clock::now();
    const std::string command = "grep -r -l -F --include='*.txt' 'Angebot der Firma Meier' '" + root.string() +
                                "' | wc -l > /dev/null";
    const int status = std::system(command.c_str());
    const double grep = SecondsSince(start);

    std::printf("documents %d in %d folders, found %d\n", FolderCount * DocumentsPerFolder, FolderCount, pane.Rows);
    std::printf("full-text search %.3f s\n", search);
    std::printf("grep -l -F       %.3f s (exit %d)\n", grep, status);
    std::printf("ratio            %.1f\n", grep > 0 ? search / grep : 0.0);
    document.reset();
    std::filesystem::remove_all(root);
    return 0;
}

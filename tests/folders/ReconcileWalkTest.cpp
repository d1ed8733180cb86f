// A deep reconciliation of an archive over small trees: which folders and documents it
// makes, in which order, with which names, what it takes from the info files it finds,
// and that it writes nothing.

#include "ReconcileTestSupport.h"

#include "folders/OrdnerInfoFile.h"
#include "model/ObjectFactory.h"
#include "project/DirectoryFiles.h"
#include "project/ReconcileDocuments.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// An info file in a directory below the tree: the folder's Pfad and Bezeichner as stored,
// and the file names of the documents it holds.
struct StoredFolder
{
    std::string directory;
    const wchar_t* pfad;
    const wchar_t* bezeichner;
    std::vector<const wchar_t*> documents;
};

struct Case
{
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> directories;
    std::vector<StoredFolder> infoFiles;
    // Each folder as "Ordner Pfad/Bezeichner", each document as "Dateiname/Bezeichnung",
    // indented by depth, sub-folders before documents, in list order.
    const wchar_t* tree;
};

CString Indent(int depth)
{
    return CString(std::wstring(static_cast<size_t>(depth) * 2, L' ').c_str());
}

CString Dump(CObArray* pFolders, CObArray* pDocuments, int depth)
{
    CString text;
    for (INT_PTR i = 0; pFolders != nullptr && i < pFolders->GetSize(); ++i)
    {
        auto* pFolder = static_cast<COrdner*>(pFolders->GetAt(i));
        text += Indent(depth) + L"Ordner " + pFolder->GetPfad() + L"/" + pFolder->GetBezeichner() + L"\n";
        text += Dump(pFolder->GetOrdnerList(), pFolder->GetDokumente(), depth + 1);
    }
    for (INT_PTR i = 0; pDocuments != nullptr && i < pDocuments->GetSize(); ++i)
    {
        auto* pDocument = static_cast<CTreeEntry*>(pDocuments->GetAt(i));
        text += Indent(depth) + pDocument->GetFieldText(L"Dateiname") + L"/" +
                pDocument->GetFieldText(L"Bezeichnung") + L"\n";
    }
    return text;
}

// Every folder below the list, depth first.
void CollectFolders(CObArray* pFolders, std::vector<COrdner*>& folders)
{
    for (INT_PTR i = 0; pFolders != nullptr && i < pFolders->GetSize(); ++i)
    {
        auto* pFolder = static_cast<COrdner*>(pFolders->GetAt(i));
        folders.push_back(pFolder);
        CollectFolders(pFolder->GetOrdnerList(), folders);
    }
}

void WriteInfoFile(const CScratchFolder& tree, const StoredFolder& stored)
{
    COrdner folder;
    folder.SetPfad(stored.pfad);
    folder.SetBezeichner(stored.bezeichner);
    for (const wchar_t* fileName : stored.documents)
    {
        auto* pDocument = static_cast<CTreeEntry*>(CreateTreeObjectByTypeName(L"Dokumentendatei"));
        pDocument->SetFieldText(L"Dateiname", fileName);
        pDocument->SetFieldText(L"Bezeichnung", CString(L"gespeichert ") + fileName);
        CObArray* pList = folder.GetDokumente();
        CTreeEntry::AttachAsChild(pDocument, pList, &folder, 0);
    }
    ASSERT_TRUE(WriteInfData(&folder, FromUTF8(tree / (stored.directory + "/Ordner.inf"))));
}

const Case Cases[] = {
    {"nested folders: top folders in listing order, sub-folders each put first, documents after them",
     {"a.pdf", "Akten/b.pdf", "Akten/A1/c.pdf", "Akten/A2/d.tif", "Akten/A2/Tief/e.pdf", "Zeta/f.pdf"},
     {"Leer"},
     {},
     L"Ordner Akten/\n"
     L"  Ordner A2/\n"
     L"    Ordner Tief/\n"
     L"      e.pdf/e\n"
     L"    d.tif/d\n"
     L"  Ordner A1/\n"
     L"    c.pdf/c\n"
     L"  b.pdf/b\n"
     L"Ordner Leer/\n"
     L"Ordner Zeta/\n"
     L"  f.pdf/f\n"
     L"a.pdf/a\n"},
    {"umlauts and blanks in directory and file names",
     {"Übersicht/Brief an Müller.pdf", "Post eingang/Scan 1.tif", "Post eingang/Ä b/Straße 5.pdf"},
     {},
     {},
     L"Ordner Post eingang/\n"
     L"  Ordner Ä b/\n"
     L"    Straße 5.pdf/Straße 5\n"
     L"  Scan 1.tif/Scan 1\n"
     L"Ordner Übersicht/\n"
     L"  Brief an Müller.pdf/Brief an Müller\n"},
    {"files that are no documents and directories that are not listed",
     {"Akten/notiz.txt", "Akten/~temp.pdf", "Akten/Preview_1.pdf", "Akten/.pdf", "Akten/Brief.doc",
      "Akten/Brief.doc.tif", "Akten/Vertrag.doc", "Akten/Rechnung.2024.pdf", "Akten/bild.jpg",
      ".versteckt/x.pdf", "$RECYCLE.BIN/y.pdf"},
     {"System Volume Information"},
     {},
     L"Ordner Akten/\n"
     L"  Brief.doc.tif/Brief.doc\n"
     L"  Rechnung.2024.pdf/Rechnung.2024\n"
     L"  Vertrag.doc/Vertrag\n"},
    {"an info file's documents stay, held files in any case come in once, new ones after them",
     {"Akten/alt.pdf", "Akten/ALT2.PDF", "Akten/neu.pdf", "Akten/Unter/u.pdf"},
     {},
     {{"Akten", L"Akten", L"Aktenordner", {L"alt2.pdf", L"weg.pdf", L"alt.pdf"}}},
     L"Ordner Akten/Aktenordner\n"
     L"  Ordner Unter/\n"
     L"    u.pdf/u\n"
     L"  alt2.pdf/gespeichert alt2.pdf\n"
     L"  weg.pdf/gespeichert weg.pdf\n"
     L"  alt.pdf/gespeichert alt.pdf\n"
     L"  neu.pdf/neu\n"},
    {"an info file with a name twice keeps its first record and takes the file in no more",
     {"Akten/Post/a.pdf", "Akten/Post/b.pdf", "Akten/Post/c.pdf"},
     {},
     {{"Akten/Post", L"Post", L"Post", {L"a.pdf", L"A.PDF", L"b.pdf"}}},
     L"Ordner Akten/\n"
     L"  Ordner Post/Post\n"
     L"    a.pdf/gespeichert a.pdf\n"
     L"    b.pdf/gespeichert b.pdf\n"
     L"    c.pdf/c\n"},
    {"info files deeper down, one with another Pfad: the directory's name counts",
     {"Akten/Jahre/2024/r.pdf", "Akten/Jahre/2023/s.pdf"},
     {},
     {{"Akten/Jahre", L"Jahre", L"Alle Jahre", {}},
      {"Akten/Jahre/2024", L"Vierundzwanzig", L"Das Jahr 2024", {L"r.pdf"}}},
     L"Ordner Akten/\n"
     L"  Ordner Jahre/Alle Jahre\n"
     L"    Ordner 2024/Das Jahr 2024\n"
     L"      r.pdf/gespeichert r.pdf\n"
     L"    Ordner 2023/\n"
     L"      s.pdf/s\n"},
};
} // namespace

TEST_F(ReconcileTest, ADeepReconciliationMakesTheTreeOfItsDirectories)
{
    g_Options.SetErweiterungen(L"*.tif;*.pdf;*.txt;*.doc");
    for (const Case& c : Cases)
    {
        SCOPED_TRACE(c.name);
        CScratchFolder tree;
        for (const std::string& file : c.files)
        {
            std::filesystem::create_directories(std::filesystem::path(tree / file).parent_path());
            CScratchFolder::Write(tree / file, file);
        }
        for (const std::string& directory : c.directories)
            std::filesystem::create_directories(tree / directory);
        for (const StoredFolder& stored : c.infoFiles)
            WriteInfoFile(tree, stored);
        const auto before = [&]
        {
            std::vector<std::string> listing;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.Path()))
                listing.push_back(entry.path().string() + " " +
                                  std::to_string(entry.last_write_time().time_since_epoch().count()));
            std::sort(listing.begin(), listing.end());
            return listing;
        };
        const std::vector<std::string> listing = before();

        m_pArchive->DeleteOrdner();
        m_pArchive->DeleteDokumente();
        m_pArchive->SetCheckChildren_geschickt(0);
        m_pArchive->Set_Verzeichnis(FromUTF8(tree.Path()));
        m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
        m_pArchive->ReconcileWithDirectory(1);

        EXPECT_EQ(ToUTF8(Dump(m_pArchive->GetOrdnerList(), m_pArchive->GetDokumente(), 0)), ToUTF8(c.tree));
        EXPECT_EQ(before(), listing) << "the reconciliation wrote below the archive";
        // Each folder holds every document file of its own directory, under its name map.
        std::vector<COrdner*> folders;
        CollectFolders(m_pArchive->GetOrdnerList(), folders);
        for (COrdner* pFolder : folders)
        {
            EXPECT_EQ(ToUTF8(pFolder->GetDirectory()),
                      ToUTF8(pFolder->GetParent() == m_pArchive
                                 ? FromUTF8(tree.Path()) + L"/" + pFolder->GetPfad() + L"/"
                                 : static_cast<COrdner*>(pFolder->GetParent())->GetDirectory() +
                                       pFolder->GetPfad() + L"/"));
            for (const CString& fileName :
                 ListDirectoryLevel(pFolder->GetDirectory(), g_Options.GetErweiterungen()).Files)
            {
                CObject* pHolder = nullptr;
                EXPECT_TRUE(pFolder->GetDocumentMap().Lookup(DocumentFileKey(fileName), pHolder))
                    << ToUTF8(fileName);
            }
        }
    }
}

// Reconciling again finds every folder and file held and adds nothing, also from a
// folder deep in the tree.
TEST_F(ReconcileTest, ASecondReconciliationAddsNothingAndANewFileGoesToItsFolderOnly)
{
    MakeFile("Akten/a.pdf");
    MakeFile("Akten/Unter/b.pdf");
    MakeFile("Akten/Unter/Tief/c.pdf");
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    m_pArchive->ReconcileWithDirectory(1);
    const CString first = Dump(m_pArchive->GetOrdnerList(), m_pArchive->GetDokumente(), 0);
    m_pArchive->ReconcileWithDirectory(1);
    EXPECT_EQ(ToUTF8(Dump(m_pArchive->GetOrdnerList(), m_pArchive->GetDokumente(), 0)), ToUTF8(first));

    MakeFile("Akten/Unter/Tief/d.pdf");
    MakeFile("Akten/Unter/Neu/e.pdf");
    COrdner* pUnter = FolderAt(FolderAt(m_pArchive->GetOrdnerList(), 0)->GetOrdnerList(), 0);
    ASSERT_EQ(pUnter->GetPfad(), L"Unter");
    int depth = 0;
    pUnter->SyncWithDirectory(depth);
    const char* const expected = "Ordner Akten/\n"
                                 "  Ordner Unter/\n"
                                 "    Ordner Neu/\n"
                                 "      e.pdf/e\n"
                                 "    Ordner Tief/\n"
                                 "      c.pdf/c\n"
                                 "      d.pdf/d\n"
                                 "    b.pdf/b\n"
                                 "  a.pdf/a\n";
    EXPECT_EQ(ToUTF8(Dump(m_pArchive->GetOrdnerList(), m_pArchive->GetDokumente(), 0)), expected);
}

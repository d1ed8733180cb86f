// Directories whose names begin or end with blanks, taken in by the real reconciliation
// of a project's archive: each folder refers to its very directory, its files come in,
// a second reconciliation adds nothing, saving writes the info files into those
// directories and makes none beside them, and reopening gives the same records.

#include "ReconcileTestSupport.h"

#include "documents/Dokumentendatei.h"
#include "folders/FolderNamePrompt.h"
#include "folders/OrdnerXml.h"

#include <tinyxml.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
struct BlankNameCase
{
    const char* label;
    const char* name;
};

const BlankNameCase BlankNameCases[] = {
    {"a leading blank", " Akten"},
    {"a trailing blank", "Akten "},
    {"blanks at both ends", "  Akten  "},
    {"only blanks", "   "},
};

// The tree of one case: the name at the top with a sub-directory, and below a plain
// directory, so that the name is met as a first step and as a later one.
std::vector<std::string> FilesFor(const std::string& name)
{
    return {name + "/a.pdf", name + "/Unter/b.pdf", "Normal/" + name + "/c.pdf", "Normal/" + name + "/Tief/d.pdf"};
}

// Every folder as its chain of Pfad values joined by "|", with its documents' file names.
void CollectFolders(CObArray* pFolders, const CString& above, std::vector<std::pair<CString, COrdner*>>& folders)
{
    for (INT_PTR i = 0; pFolders != nullptr && i < pFolders->GetSize(); ++i)
    {
        auto* pFolder = static_cast<COrdner*>(pFolders->GetAt(i));
        const CString chain = above + L"|" + pFolder->GetPfad();
        folders.emplace_back(chain, pFolder);
        CollectFolders(pFolder->GetOrdnerList(), chain, folders);
    }
}

CString Records(CVerzeichnis* pArchive)
{
    std::vector<std::pair<CString, COrdner*>> folders;
    CollectFolders(pArchive->GetOrdnerList(), CString(), folders);
    std::set<std::string> lines;
    for (const auto& [chain, pFolder] : folders)
    {
        std::string line = "[" + ToUTF8(chain) + "]";
        for (INT_PTR i = 0; i < pFolder->GetDokumente()->GetSize(); ++i)
            line += " " + ToUTF8(static_cast<CTreeEntry*>(pFolder->GetDokumente()->GetAt(i))->GetFieldText(L"Dateiname"));
        lines.insert(line);
    }
    CString text;
    for (const std::string& line : lines)
        text += FromUTF8(line) + L"\n";
    return text;
}

CVerzeichnis* ArchiveOf(CORVA_Dokument& document)
{
    return static_cast<CVerzeichnis*>(document.GetProjekt()->GetVerzeichnisse()->GetAt(0));
}

// The directories below the tree, as relative paths.
std::set<std::string> DirectoriesBelow(const std::filesystem::path& tree)
{
    std::set<std::string> directories;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
        if (entry.is_directory())
            directories.insert(std::filesystem::relative(entry.path(), tree).string());
    return directories;
}

class BlankDirectoryNamesTest : public ReconcileTest
{
protected:
    // Each folder's directory is the directory its chain of names gives, which exists,
    // and each of its documents' files is there.
    void ExpectEveryFolderAtItsDirectory(CVerzeichnis* pArchive, const std::filesystem::path& tree)
    {
        std::vector<std::pair<CString, COrdner*>> folders;
        CollectFolders(pArchive->GetOrdnerList(), CString(), folders);
        for (const auto& [chain, pFolder] : folders)
        {
            SCOPED_TRACE(ToUTF8(chain));
            CString expected = FromUTF8(tree.string()) + L"/";
            for (const CString& step : ChainSteps(chain))
                expected += step + L"/";
            EXPECT_EQ(ToUTF8(pFolder->GetDirectory()), ToUTF8(expected));
            EXPECT_FALSE(pFolder->IsDirectoryMissing());
            for (INT_PTR i = 0; i < pFolder->GetDokumente()->GetSize(); ++i)
            {
                auto* pDocument = static_cast<CDokumentendatei*>(pFolder->GetDokumente()->GetAt(i));
                EXPECT_TRUE(pDocument->HasFile()) << ToUTF8(pDocument->GetFilePath());
            }
        }
    }

    static std::vector<CString> ChainSteps(const CString& chain)
    {
        std::vector<CString> steps;
        int start = 1;
        while (start <= chain.GetLength())
        {
            int end = chain.Find(L'|', start);
            if (end < 0)
                end = chain.GetLength();
            steps.push_back(chain.Mid(start, end - start));
            start = end + 1;
        }
        return steps;
    }
};
} // namespace

TEST_F(BlankDirectoryNamesTest, AFolderMadeForADirectoryWithBlanksRefersToThatVeryDirectory)
{
    for (const BlankNameCase& c : BlankNameCases)
    {
        SCOPED_TRACE(c.label);
        const std::string name = c.name;
        CScratchFolder tree;
        for (const std::string& file : FilesFor(name))
        {
            std::filesystem::create_directories(std::filesystem::path(tree / file).parent_path());
            CScratchFolder::Write(tree / file, file);
        }
        const std::set<std::string> directories = DirectoriesBelow(tree.Path());

        CScratchFolder projectFolder;
        const CString projectFile = FromUTF8(projectFolder / "Akten.orp");
        {
            auto created = std::make_unique<CORVA_Dokument>();
            ASSERT_TRUE(created->OnNewDocument());
            CProjekt* pProjekt = created->GetProjekt();
            auto* pArchive = new CVerzeichnis; // owned by the project's list
            CTreeEntry::AttachAsChild(pArchive, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
            pArchive->Set_Verzeichnis(FromUTF8(tree.Path()));
            pArchive->Setsofort_auf_Dokumente_untersuchen(1);
            pArchive->SetDocument(created.get());
            ASSERT_TRUE(created->OnSaveDocument(projectFile));
        }

        // Opening reconciles the archive deeply.
        auto opened = std::make_unique<CORVA_Dokument>();
        ASSERT_TRUE(opened->OnOpenDocument(projectFile));
        CVerzeichnis* pArchive = ArchiveOf(*opened);
        const CString wide = FromUTF8(name);
        const CString expected = L"[|" + wide + L"] a.pdf\n[|" + wide + L"|Unter] b.pdf\n[|Normal]\n[|Normal|" + wide +
                                 L"] c.pdf\n[|Normal|" + wide + L"|Tief] d.pdf\n";
        EXPECT_EQ(ToUTF8(Records(pArchive)), ToUTF8(expected));
        ExpectEveryFolderAtItsDirectory(pArchive, tree.Path());

        // Again, from the archive and from each folder: nothing more.
        pArchive->ReconcileWithDirectory(1);
        std::vector<std::pair<CString, COrdner*>> folders;
        CollectFolders(pArchive->GetOrdnerList(), CString(), folders);
        for (const auto& [chain, pFolder] : folders)
            pFolder->RefreshChildren();
        EXPECT_EQ(ToUTF8(Records(pArchive)), ToUTF8(expected));
        EXPECT_EQ(DirectoriesBelow(tree.Path()), directories);

        // A change to every folder makes saving write every info file; they go into
        // the folders' own directories, and no other directory is made.
        for (const auto& [chain, pFolder] : folders)
            pFolder->SetModifiedFlag(1);
        ASSERT_TRUE(opened->OnSaveDocument(projectFile));
        EXPECT_EQ(DirectoriesBelow(tree.Path()), directories);
        for (const auto& [chain, pFolder] : folders)
        {
            // A name of blanks only is no directory name to write into (HasPfad).
            if (pFolder->HasPfad())
            {
                EXPECT_TRUE(std::filesystem::exists(ToUTF8(pFolder->GetDirectory()) + "Ordner.inf"))
                    << ToUTF8(chain);
            }
        }

        // Reopening reads those info files back and reconciles once more.
        auto reopened = std::make_unique<CORVA_Dokument>();
        ASSERT_TRUE(reopened->OnOpenDocument(projectFile));
        ArchiveOf(*reopened)->ReconcileWithDirectory(1);
        EXPECT_EQ(ToUTF8(Records(ArchiveOf(*reopened))), ToUTF8(expected));
        ExpectEveryFolderAtItsDirectory(ArchiveOf(*reopened), tree.Path());
        EXPECT_EQ(DirectoriesBelow(tree.Path()), directories);
    }
}

// A folder copied through its XML keeps the blanks of its directory name.
TEST_F(BlankDirectoryNamesTest, TheFolderXmlKeepsTheBlanksOfTheDirectoryName)
{
    for (const BlankNameCase& c : BlankNameCases)
    {
        SCOPED_TRACE(c.label);
        COrdner* pFolder = AddFolder(FromUTF8(c.name));
        TiXmlElement root("data");
        ASSERT_EQ(pFolder->SaveToXML(&root, L"Ordner"), 1);
        COrdner read;
        ASSERT_EQ(read.LoadFromXML(root.FirstChildElement("Ordner"), m_pArchive), 1);
        EXPECT_EQ(ToUTF8(read.GetPfad()), c.name);
    }
}

// A name typed for a new folder of the archive names its directory without the blanks
// around it, beside a folder and as the archive's first folder; blanks alone leave the
// name to the designation.
TEST_F(BlankDirectoryNamesTest, ANameTypedForANewFolderLosesItsBlanks)
{
    struct TypedCase
    {
        const wchar_t* typed;
        const char* pfad;
        // An empty Pfad gets its directory only once a file is placed in the folder.
        std::set<std::string> directories;
    };
    const TypedCase typedCases[] = {{L" Neu", "Neu", {"Neu"}},
                                    {L"Neu ", "Neu", {"Neu"}},
                                    {L"  Neu  ", "Neu", {"Neu"}},
                                    {L"   ", "Neue_Akten", {}}};
    for (const TypedCase& typed : typedCases)
        for (const bool first : {false, true})
        {
            SCOPED_TRACE(ToUTF8(typed.typed) + (first ? " as the first folder" : " beside a folder"));
            m_pArchive->DeleteOrdner();
            std::filesystem::remove_all(m_Folder.Path());
            std::filesystem::create_directories(m_Folder.Path());
            COrdner* pBeside = AddFolder(L"Alt");
            const CString pfad = typed.typed;
            SetFolderNamePrompt(
                [pfad](CString& bezeichner, CString& answer)
                {
                    bezeichner = L"Neue Akten";
                    answer = pfad;
                    return TRUE;
                });
            if (first)
                m_pArchive->OnCommand(13021);
            else
                pBeside->CreateParallelFolder();
            SetFolderNamePrompt({});
            ASSERT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 2);
            COrdner* pNew = FolderAt(m_pArchive->GetOrdnerList(), first ? 0 : 1);
            EXPECT_EQ(ToUTF8(pNew->GetDirectory()), ToUTF8(FromUTF8(m_Folder / typed.pfad) + L"/"));
            EXPECT_EQ(ToUTF8(pNew->GetPfad()), typed.pfad);
            EXPECT_EQ(DirectoriesBelow(m_Folder.Path()), typed.directories);
        }
}

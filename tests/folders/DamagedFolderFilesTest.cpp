// Damaged project and info files: every cut and a few hundred changed bytes of a
// project whose archive holds a folder with a binder, a sub-folder and documents, of
// that folder's "Ordner.inf", and of a project whose lists hold form layouts, export and
// import definitions, report previews and web users where they do not belong
// (Ordner_full.inf, project_full_folder.orp and project_foreign_records.orp, made by
// make_folder_golden.py). Each read either succeeds or fails with the archive's
// exception; an object the archive still knows is never freed behind its back, and a
// record dropped from a list reaches nothing that went before it; a damaged info file
// met while a project opens is told once, leaves its folder empty and stays on disk as
// it was.
#include "ReconcileTestSupport.h"

#include "documents/Dokumentendatei.h"
#include "export/Export.h"
#include "export/Export_Feld.h"
#include "folders/FolderHelpers.h"
#include "folders/Mappe.h"
#include "forms/Formularlayout.h"
#include "forms/Layouteinstellungen.h"
#include "import/Import_Feld.h"
#include "import/Import_aus_Textdatei.h"
#include "model/DataNote.h"
#include "model/ErrorWindow.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "reports/Bericht_Vorschau.h"
#include "web/WebUser.h"

#include <filesystem>
#include <functional>
#include <random>
#include <vector>

namespace
{
enum class Outcome
{
    read,
    archiveError,
    otherError,
};

const char* NameOf(Outcome outcome)
{
    switch (outcome)
    {
    case Outcome::read:
        return "read";
    case Outcome::archiveError:
        return "archive error";
    case Outcome::otherError:
        return "other error";
    }
    return "?";
}

Outcome OutcomeOf(const std::function<void()>& read)
{
    try
    {
        read();
        return Outcome::read;
    }
    catch (CArchiveException* e)
    {
        e->Delete();
        return Outcome::archiveError;
    }
    catch (CException* e)
    {
        e->Delete();
        return Outcome::otherError;
    }
}

// Reads the bytes as the program reads that file, into a record of its own, and writes
// a tree read whole again, which walks every record it holds.
using FileReader = std::function<void(const std::string& bytes)>;

void ReadInfoFile(const std::string& bytes)
{
    COrdner folder;
    ReadInto(folder, bytes, L"Ordner.inf");
    WriteImage(folder);
}

void ReadProjectFile(const std::string& bytes)
{
    CORVA_Dokument document;
    ReadInto(document, bytes, L"projekt.orp");
    Image(document);
}

struct DamagedFile
{
    const char* golden;
    FileReader read;
};

// Single-byte changes at places spread over the file, each to another value; the
// generator's sequence is fixed by the standard, so every run makes the same ones.
std::vector<std::string> ChangedBytes(const std::string& bytes, int count)
{
    std::mt19937 random(20240301);
    std::vector<std::string> changed;
    for (int i = 0; i < count; ++i)
    {
        std::string copy = bytes;
        const size_t at = random() % copy.size();
        copy[at] = static_cast<char>(static_cast<unsigned char>(copy[at]) ^ (1 + random() % 255));
        changed.push_back(copy);
    }
    return changed;
}

class DamagedFolderFilesTest : public FolderTest
{
protected:
    DamagedFolderFilesTest()
    {
        EnsureDocumentClassesRegistered();
        EnsureClassesRegistered({RUNTIME_CLASS(CFormularlayout), RUNTIME_CLASS(CLayouteinstellungen),
                                 RUNTIME_CLASS(CExport), RUNTIME_CLASS(CExport_Feld),
                                 RUNTIME_CLASS(CImport_aus_Textdatei), RUNTIME_CLASS(CImport_Feld),
                                 RUNTIME_CLASS(CBericht_Vorschau), RUNTIME_CLASS(CWebUser)});
    }
    ~DamagedFolderFilesTest() override { RemoveJobByName(L"jbAktualisieren"); }

    static std::vector<DamagedFile> Files()
    {
        return {{"Ordner_full.inf", ReadInfoFile},
                {"project_full_folder.orp", ReadProjectFile},
                {"project_foreign_records.orp", ReadProjectFile}};
    }
};
} // namespace

TEST_F(DamagedFolderFilesTest, TheWholeFilesRead)
{
    for (const DamagedFile& file : Files())
        EXPECT_EQ(NameOf(OutcomeOf([&] { file.read(FolderGolden(file.golden)); })), NameOf(Outcome::read))
            << file.golden;
    COrdner folder;
    ReadInto(folder, FolderGolden("Ordner_full.inf"));
    EXPECT_EQ(folder.GetMappen()->GetSize(), 1);
    EXPECT_EQ(folder.GetOrdnerList()->GetSize(), 1);
    EXPECT_EQ(folder.GetDokumente()->GetSize(), 2);
}

TEST_F(DamagedFolderFilesTest, EveryCutFailsWithTheArchivesException)
{
    for (const DamagedFile& file : Files())
    {
        const std::string bytes = FolderGolden(file.golden);
        for (size_t cut = 0; cut < bytes.size(); ++cut)
        {
            const Outcome outcome = OutcomeOf([&] { file.read(bytes.substr(0, cut)); });
            ASSERT_EQ(NameOf(outcome), NameOf(Outcome::archiveError)) << file.golden << " cut at " << cut;
        }
    }
}

TEST_F(DamagedFolderFilesTest, AChangedByteReadsOrFailsWithTheArchivesException)
{
    for (const DamagedFile& file : Files())
    {
        const std::vector<std::string> changed = ChangedBytes(FolderGolden(file.golden), 300);
        for (size_t i = 0; i < changed.size(); ++i)
        {
            const Outcome outcome = OutcomeOf([&] { file.read(changed[i]); });
            ASSERT_NE(NameOf(outcome), NameOf(Outcome::otherError)) << file.golden << " change " << i;
        }
    }
}

TEST_F(DamagedFolderFilesTest, AReferenceFromAListToTheFoldersOwnNoteLeavesTheNoteToTheFolder)
{
    // The image of an empty folder ends with its documents list, an array of no
    // elements; made to hold one, a reference to object 2, the folder's own note.
    COrdner empty;
    auto* pNote = new CDataNote; // owned by the folder
    pNote->SetId(7);
    empty.SetDataNote(pNote);
    std::string image = WriteImage(empty);
    ASSERT_EQ(image.substr(image.size() - 2), std::string(2, '\0'));
    image.replace(image.size() - 2, 2, std::string("\x01\x00\x02\x00", 4));

    COrdner read;
    ReadInto(read, image);
    EXPECT_EQ(read.GetDokumente()->GetSize(), 0);
    ASSERT_NE(read.GetDataNote(), nullptr);
    EXPECT_EQ(read.GetDataNote()->GetId(), 7);
}

namespace
{
// The records of the list, its empty slots left out.
std::vector<CObject*> RecordsOf(const CObArray* pList)
{
    std::vector<CObject*> records;
    for (INT_PTR i = 0; pList != nullptr && i < pList->GetSize(); ++i)
    {
        if (pList->GetAt(i) != nullptr)
            records.push_back(pList->GetAt(i));
    }
    return records;
}

const char* const ForeignClasses[] = {"CFormularlayout", "CExport", "CImport_aus_Textdatei", "CBericht_Vorschau",
                                      "CWebUser"};
} // namespace

TEST_F(DamagedFolderFilesTest, AProjectOpensWithoutTheRecordsItsListsHoldWhereTheyDoNotBelong)
{
    CScratchFolder projectFolder;
    const std::string path = projectFolder / "fremd.orp";
    CScratchFolder::Write(path, FolderGolden("project_foreign_records.orp"));
    CORVA_Dokument document;
    ASSERT_TRUE(document.OnOpenDocument(FromUTF8(path)));

    const std::vector<CObject*> archives = RecordsOf(document.GetProjekt()->GetVerzeichnisse());
    ASSERT_EQ(archives.size(), 1u);
    auto* pArchive = static_cast<CVerzeichnis*>(archives[0]);
    const std::vector<CObject*> binders = RecordsOf(pArchive->GetMappen());
    ASSERT_EQ(binders.size(), 1u);
    EXPECT_EQ(RecordsOf(static_cast<CMappe*>(binders[0])->GetMappeneintraege()).size(), 1u);
    const std::vector<CObject*> folders = RecordsOf(pArchive->GetOrdnerList());
    ASSERT_EQ(folders.size(), 1u);
    auto* pFolder = static_cast<COrdner*>(folders[0]);
    ASSERT_EQ(pFolder->GetMappen()->GetSize(), 1);
    EXPECT_EQ(RecordsOf(static_cast<CMappe*>(pFolder->GetMappen()->GetAt(0))->GetMappeneintraege()).size(), 1u);
    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 1);
    EXPECT_TRUE(RecordsOf(static_cast<CDokumentendatei*>(pFolder->GetDokumente()->GetAt(0))->GetWiedervorlagen())
                    .empty());
    const std::vector<CObject*> documents = RecordsOf(pArchive->GetDokumente());
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_TRUE(RecordsOf(static_cast<CDokumentendatei*>(documents[0])->GetWiedervorlagen()).empty());

    // What the project writes holds none of them.
    const std::string image = Image(document);
    for (const char* name : ForeignClasses)
        EXPECT_EQ(image.find(name), std::string::npos) << name;
}

TEST_F(DamagedFolderFilesTest, EveryCutOfAProjectWithForeignRecordsFailsToOpenAndLeavesTheProjectEmpty)
{
    const std::string bytes = FolderGolden("project_foreign_records.orp");
    CScratchFolder projectFolder;
    const std::string path = projectFolder / "fremd.orp";
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        CScratchFolder::Write(path, bytes.substr(0, cut));
        ScopedMessageBoxScript script;
        CORVA_Dokument document;
        ASSERT_FALSE(document.OnOpenDocument(FromUTF8(path))) << "cut at " << cut;
        ASSERT_EQ(script.Shown().size(), 1u) << "cut at " << cut;
        ASSERT_FALSE(document.GetProjekt()->HasVerzeichnisse()) << "cut at " << cut;
        // A new file each time: ext4 flushes a file rewritten in place to the disk at once.
        std::filesystem::remove(path);
    }
}

namespace
{
// A record of another class than its list's, which the list's holder drops, and a later
// list that names it by back-reference: the later reference must not reach a freed record.
struct DroppedRecordCase
{
    const char* name;
    std::function<std::string()> image;
    std::function<void(const std::string&)> read;
};

std::vector<DroppedRecordCase> DroppedRecordCases()
{
    return {
        {"a document among a binder's entries",
         []
         {
             COrdner folder;
             auto* pBinder = new CMappe; // owned by the folder's list
             folder.GetMappen()->Add(pBinder);
             auto* pDocument = new CDokumentendatei; // owned by the folder's list
             pBinder->GetMappeneintraege()->Add(pDocument);
             folder.GetDokumente()->Add(pDocument);
             const std::string image = WriteImage(folder);
             pBinder->GetMappeneintraege()->RemoveAll();
             return image;
         },
         [](const std::string& image)
         {
             COrdner folder;
             ReadInto(folder, image);
         }},
        {"a folder among a sub-folder's document's follow pages",
         []
         {
             COrdner folder;
             folder.SetStruktur_speichern(1);
             auto* pSubFolder = new COrdner; // owned by the folder's list
             folder.GetOrdnerList()->Add(pSubFolder);
             auto* pDocument = new CDokumentendatei; // owned by the sub-folder's list
             pSubFolder->GetDokumente()->Add(pDocument);
             auto* pMisplaced = new COrdner; // owned by the folder's list
             pDocument->GetFolgeseiten()->Add(pMisplaced);
             folder.GetDokumente()->Add(pMisplaced);
             const std::string image = WriteImage(folder);
             pDocument->GetFolgeseiten()->RemoveAll();
             return image;
         },
         [](const std::string& image)
         {
             COrdner folder;
             ReadInto(folder, image);
         }},
        {"a document among an archive's binders",
         []
         {
             CVerzeichnis archive;
             auto* pDocument = new CDokumentendatei; // owned by the archive's list
             archive.GetMappen()->Add(pDocument);
             archive.GetDokumente()->Add(pDocument);
             const std::string image = Image(archive);
             archive.GetMappen()->RemoveAll();
             return image;
         },
         [](const std::string& image)
         {
             CVerzeichnis archive;
             ReadInto(archive, image);
         }},
    };
}
} // namespace

TEST_F(DamagedFolderFilesTest, AReferenceToARecordDroppedFromItsListIsRefused)
{
    for (const DroppedRecordCase& c : DroppedRecordCases())
    {
        const std::string image = c.image();
        int cause = -1;
        try
        {
            c.read(image);
        }
        catch (CArchiveException* e)
        {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::badIndex) << c.name;
    }
}

namespace
{
class DamagedInfoFileOnOpenTest : public ReconcileTest
{
protected:
    DamagedInfoFileOnOpenTest()
    {
        SetErrorWindowShower(
            [this](const CString& message, const CString&)
            {
                m_Reports.push_back(message);
                return 1;
            });
    }
    ~DamagedInfoFileOnOpenTest() override
    {
        SetErrorWindowShower(nullptr);
        RemoveJobByName(L"jbAktualisieren");
    }

    std::vector<CString> m_Reports;
};
} // namespace

TEST_F(DamagedInfoFileOnOpenTest, ACutInfoFileIsToldOnceAndTheProjectOpensWithItsFolderEmpty)
{
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    CScratchFolder projectFolder;
    const CString projectFile = FromUTF8(projectFolder / "Akten.orp");
    ASSERT_TRUE(m_Document->OnSaveDocument(projectFile));
    MakeDirectory("Akte");
    const std::string infPath = m_Folder / "Akte/Ordner.inf";
    const std::string image = FolderGolden("Ordner_full.inf");
    // Cuts spread over the file: in the folder's fields, its binder, its sub-folder and
    // its documents.
    for (size_t cut = 0; cut < image.size(); cut += 13)
    {
        SCOPED_TRACE(cut);
        m_Reports.clear();
        CScratchFolder::Write(infPath, image.substr(0, cut));
        auto opened = std::make_unique<CORVA_Dokument>();
        ASSERT_TRUE(opened->OnOpenDocument(projectFile));
        auto* pArchive = static_cast<CVerzeichnis*>(opened->GetProjekt()->GetVerzeichnisse()->GetAt(0));
        COrdner* pFolder = FindOrdnerByDirectoryName(pArchive->GetOrdnerList(), L"Akte");
        ASSERT_NE(pFolder, nullptr);
        EXPECT_EQ(pFolder->GetMappen()->GetSize(), 0);
        EXPECT_EQ(pFolder->GetOrdnerList()->GetSize(), 0);
        EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 0);
        // Reconciling again meets the folder it made and reads nothing more.
        pArchive->ReconcileWithDirectory(1);
        ASSERT_EQ(m_Reports.size(), 1u);
        EXPECT_GE(m_Reports[0].Find(FromUTF8(infPath)), 0) << ToUTF8(m_Reports[0]);
        EXPECT_GE(m_Reports[0].Find(L"über das Ende"), 0) << ToUTF8(m_Reports[0]);
        // Saving the project leaves the damaged file as it lies.
        ASSERT_TRUE(opened->OnSaveDocument(projectFile));
        EXPECT_EQ(CScratchFolder::Read(infPath), image.substr(0, cut));
    }
}

// A folder with real documents: its info file holding two of them, the file-name map
// over them, and the documents' paths through the folders above them.
#include "FolderTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "folders/OrdnerInfoFile.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"

#include <filesystem>

namespace
{
// Exercises folders holding real document records: reading and rewriting an info file, rebuilding
// the file-name map, and composing paths through nested folders. The constructor registers the
// document classes before a test reads or creates a record. The tests then work on folders of the
// fixture's tree and on files below its scratch directory. The destructor clears jobs from the
// list behind GetJobList, so that none is carried into a later test.
class FolderDocumentsTest : public FolderTreeTest
{
protected:
    FolderDocumentsTest() { EnsureDocumentClassesRegistered(); }
    ~FolderDocumentsTest() override
    {
        RemoveJobByName(L"jbAktualisieren");
        // Compares five characters, the blank included, so a job named "SAVE x" goes while one
        // named "SAVED" stays.
        GetJobList().RemoveAllWhere([](const CvgJob& job) { return job.GetName().Left(5) == L"SAVE "; });
    }

    std::string InfPath(const std::string& folder) const { return m_Folder / (folder + "/Ordner.inf"); }
};

// The cast is unchecked: the index must be in range and the slot must hold a document, so the
// callers assert the list's size first.
CDokumentendatei* DocumentAt(COrdner& folder, INT_PTR index)
{
    return static_cast<CDokumentendatei*>(folder.GetDokumente()->GetAt(index));
}

// Appends the record and returns a borrowed pointer. The file-name map is a separate matter; a
// test that looks names up calls RebuildDocumentCache afterwards.
CDokumentendatei* AddDocument(COrdner& folder, const wchar_t* dateiname)
{
    auto* pDocument = new CDokumentendatei; // owned by the folder's list
    pDocument->SetDateiname(dateiname);
    CObArray* pList = folder.GetDokumente();
    CTreeEntry::AttachAsChild(pDocument, pList, &folder, 0);
    return pDocument;
}
} // namespace

TEST_F(FolderDocumentsTest, AnInfoFileWithTwoDocumentsIsReadAndWrittenBackByteForByte)
{
    COrdner* pFolder = AddFolder(L"akte_17");
    std::filesystem::create_directories(m_Folder / "akte_17");
    CScratchFolder::Write(InfPath("akte_17"), FolderGolden("Ordner_two_documents.inf"));
    ASSERT_TRUE(LoadInfData(pFolder, L"akte_17"));

    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 2);
    CDokumentendatei* pFirst = DocumentAt(*pFolder, 0);
    EXPECT_EQ(pFirst->GetBezeichnung(), L"Rechnung Stadtwerke");
    EXPECT_EQ(pFirst->GetParent(), pFolder);
    ASSERT_EQ(pFirst->GetFolgeseiten()->GetSize(), 1);
    auto* pPage = static_cast<CDokumentendatei*>(pFirst->GetFolgeseiten()->GetAt(0));
    EXPECT_EQ(pPage->GetBezeichnung(), L"Seite 2");
    EXPECT_EQ(DocumentAt(*pFolder, 1)->GetBezeichnung(), L"Brief");
    // The read documents find their files through the folder.
    const CString directory = CString((m_Folder / "akte_17/").c_str());
    EXPECT_EQ(DocumentAt(*pFolder, 1)->GetFilePath(), directory + L"Brief.pdf");
    EXPECT_EQ(pPage->GetFilePath(), directory + L"B000002.tif");

    // With the file gone, the comparison below can only succeed on bytes that the save has just
    // written.
    std::filesystem::remove(InfPath("akte_17"));
    pFolder->EnsureDirectoryAndSaveInf();
    EXPECT_EQ(CScratchFolder::Read(InfPath("akte_17")), FolderGolden("Ordner_two_documents.inf"));
}

TEST_F(FolderDocumentsTest, TheDocumentMapKeepsTheFirstOfTwoNamesDifferingInCaseAndDropsTheSecond)
{
    COrdner* pFolder = AddFolder(L"akte");
    CDokumentendatei* pFirst = AddDocument(*pFolder, L"Rechnung.pdf");
    CDokumentendatei* pTwin = AddDocument(*pFolder, L"RECHNUNG.PDF");
    CDokumentendatei* pOther = AddDocument(*pFolder, L"Brief.tif");
    pFolder->RebuildDocumentCache();

    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 2);
    EXPECT_EQ(DocumentAt(*pFolder, 0), pFirst);
    EXPECT_EQ(DocumentAt(*pFolder, 1), pOther);
    CObject* pHolder = nullptr;
    // The map is asked with upper-case names: "Rechnung.pdf" is found as "RECHNUNG.PDF", which is
    // why its twin collides with it.
    ASSERT_TRUE(pFolder->GetDocumentMap().Lookup(L"RECHNUNG.PDF", pHolder));
    EXPECT_EQ(pHolder, pFirst);
    ASSERT_TRUE(pFolder->GetDocumentMap().Lookup(L"BRIEF.TIF", pHolder));
    EXPECT_EQ(pHolder, pOther);
    EXPECT_EQ(pFolder->GetDocumentMap().GetCount(), 2);
    // The folder no longer holds the dropped record.
    if (IsValidPtr(pTwin))
        delete pTwin;
}

TEST_F(FolderDocumentsTest, ADocumentsPathRunsThroughEveryFolderUpToTheArchive)
{
    COrdner* pFolder = AddFolder(L"akte");
    COrdner* pInner = AddFolder(L"unter", pFolder);
    CDokumentendatei* pDocument = AddDocument(*pInner, L"Scan vom 3.5.(Kopie).jpg");
    CDokumentendatei* pOuter = AddDocument(*pFolder, L"B000001.tif");
    const CString archive = CString(m_Folder.Path().c_str());
    EXPECT_EQ(pDocument->GetFilePath(), archive + L"/akte/unter/Scan vom 3.5.(Kopie).jpg");
    // Only the extension's dot survives in the file name: "3.5.(Kopie).jpg" becomes
    // "3_5__Kopie_.jpg", one underscore for each replaced character.
    EXPECT_EQ(pDocument->GetSanitizedFilePath(), archive + L"/akte/unter/Scan_vom_3_5__Kopie_.jpg");
    EXPECT_EQ(pOuter->GetFilePath(), archive + L"/akte/B000001.tif");
    // A record may exist without its file; the path is composed all the same.
    EXPECT_FALSE(pOuter->HasFile());
    std::filesystem::create_directories(m_Folder / "akte");
    CScratchFolder::Write(m_Folder / "akte/B000001.tif", "II*");
    EXPECT_TRUE(pOuter->HasFile());
}

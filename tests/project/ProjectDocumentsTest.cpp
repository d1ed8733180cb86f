// Projects whose archives hold documents: the golden project_two_documents.orp of
// make_project_golden.py, with the document layout of tests/data/documents/.
#include "ProjectTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"

namespace
{
// Appends at the end of the archive's list, so the order of calls is the order in the file. The
// document pointer is taken from the archive, which must have its own set beforehand.
CDokumentendatei* AddDocument(CVerzeichnis* pArchive, const wchar_t* bezeichnung, const wchar_t* dateiname)
{
    auto* pDocument = new CDokumentendatei; // owned by the archive's list
    pDocument->SetBezeichnung(bezeichnung);
    pDocument->SetDateiname(dateiname);
    CObArray* pList = pArchive->GetDokumente();
    CTreeEntry::AttachAsChild(pDocument, pList, pArchive, 0);
    pDocument->SetDocument(pArchive->GetDocument());
    return pDocument;
}

// These values are the ones in the golden file, so changing one breaks the comparison byte for
// byte. The document is set first because AddDocument passes it on from the archive.
CVerzeichnis* AddPost(CProjekt* pProjekt)
{
    CVerzeichnis* pArchive = AddArchive(pProjekt);
    pArchive->SetDocument(pProjekt->GetDocument());
    pArchive->SetBezeichnung(L"Post");
    pArchive->Set_Verzeichnis(L"/daten/post");
    pArchive->SetMemo(L"Briefe");
    pArchive->SetDateibezeichnung(L"Bild");
    pArchive->Setnachste_ID(12);
    pArchive->SetSchnelltaste_Strg_(3);
    pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    return pArchive;
}
} // namespace

// The document classes are registered before each test body runs, so they are known by the time an
// archive with documents is written or read.
class ProjectDocumentsTest : public ProjectTest
{
protected:
    ProjectDocumentsTest() { EnsureDocumentClassesRegistered(); }
    ~ProjectDocumentsTest() override { RemoveJobByName(L"jbAktualisieren"); }
};

TEST_F(ProjectDocumentsTest, AnArchiveWithTwoDocumentsIsWrittenAsTheGoldenFile)
{
    CORVA_Dokument document;
    document.OnNewDocument();
    document.GetProjekt()->SetBezeichnung(L"Kanzlei");
    CVerzeichnis* pArchive = AddPost(document.GetProjekt());
    CDokumentendatei* pRechnung = AddDocument(pArchive, L"Rechnung", L"Rechnung.pdf");
    // Only the first document gets a date, and only the second gets a comment, so the golden file
    // covers both the filled and the untouched state of these fields.
    pRechnung->SetDatumsangabe(1);
    pRechnung->SetDatum(COleDateTime(2024, 2, 15, 0, 0, 0));
    AddDocument(pArchive, L"Brief", L"Brief.tif")->SetKommentar(L"beantwortet");
    EXPECT_EQ(Saved(document), ReadProjectGolden("project_two_documents.orp"));
}

TEST_F(ProjectDocumentsTest, TheGoldenFileWithTwoDocumentsReadsAndIsWrittenBackByteForByte)
{
    const std::string golden = ReadProjectGolden("project_two_documents.orp");
    std::unique_ptr<CORVA_Dokument> document = Opened(golden);
    CVerzeichnis* pArchive = ArchiveAt(document->GetProjekt(), 0);
    ASSERT_EQ(pArchive->GetDokumente()->GetSize(), 2);
    // The downcast gives null for an object of another class, and the assertion then stops the
    // test before the pointer is used.
    auto* pBrief = DYNAMIC_DOWNCAST(CDokumentendatei, pArchive->GetDokumente()->GetAt(1));
    ASSERT_NE(pBrief, nullptr);
    EXPECT_EQ(pBrief->GetKommentar(), L"beantwortet");
    // Parent and document have to be set again by loading, since the objects are new and belong to
    // another tree.
    EXPECT_EQ(pBrief->GetParent(), pArchive);
    EXPECT_EQ(pBrief->GetDocument(), document.get());
    EXPECT_EQ(Saved(*document), golden);
}

TEST_F(ProjectDocumentsTest, ADocumentWithTwoFollowPagesLoadsBackWithTheSameContent)
{
    CORVA_Dokument document;
    document.OnNewDocument();
    CVerzeichnis* pArchive = AddPost(document.GetProjekt());
    CDokumentendatei* pMain = AddDocument(pArchive, L"Vertrag", L"Vertrag_01.tif");
    // The follow pages hang below the main document, not in the archive's list. That is why the
    // archive has one entry after loading and that entry has two pages.
    for (const wchar_t* name : {L"Vertrag_02.tif", L"Vertrag_03.tif"})
    {
        auto* pPage = new CDokumentendatei; // owned by the follow-page list
        pPage->SetDateiname(name);
        CTreeEntry::AttachAsChild(pPage, *pMain->GetFolgeseitenMember(), pMain, 0);
        pPage->SetDocument(&document);
    }
    // The project goes through its file form and comes back as a second tree, while the first
    // stays alive for the comparison.
    std::unique_ptr<CORVA_Dokument> opened = Opened(Saved(document));
    auto* pRead = DYNAMIC_DOWNCAST(CDokumentendatei, ArchiveAt(opened->GetProjekt(), 0)->GetDokumente()->GetAt(0));
    ASSERT_NE(pRead, nullptr);
    ASSERT_EQ(pRead->GetFolgeseiten()->GetSize(), 2);
    // Compared first at the document and then from the project down, so a failure shows whether
    // the document itself or something around it differs.
    EXPECT_TRUE(CTreeEntry::IsSameContent(pMain, pRead));
    EXPECT_TRUE(CTreeEntry::IsSameContent(document.GetProjekt(), opened->GetProjekt()));
}

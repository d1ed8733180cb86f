// The nearest folder at or above an entry.
#include "FolderTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "folders/FolderHelpers.h"

namespace
{
// Looks up the nearest folder from folders, documents, follow pages and an archive in a small tree
// built for each test. AddDocument hangs a document into a given list below a given parent, and
// the lookup then climbs those parent links. Document classes are registered in the constructor,
// before a test creates any document.
class ParentFolderTest : public FolderTreeTest
{
protected:
    ParentFolderTest() { EnsureDocumentClassesRegistered(); }

    static CDokumentendatei* AddDocument(CObArray* pList, CTreeEntry* pParent)
    {
        auto* pDocument = new CDokumentendatei; // owned by the list
        pDocument->SetDateiname(L"Brief.pdf");
        // The list and the parent are passed separately because a follow page belongs to its
        // document's list, not to a folder's.
        CTreeEntry::AttachAsChild(pDocument, pList, pParent, 0);
        return pDocument;
    }
};
} // namespace

TEST_F(ParentFolderTest, AFolderIsItsOwnNearestFolder)
{
    COrdner* pOuter = AddFolder(L"Aussen");
    COrdner* pInner = AddFolder(L"Innen", pOuter);
    // The search begins with the entry itself, so the inner folder is the answer and not the outer
    // one.
    EXPECT_EQ(ForEachParentOrdner(pInner), pInner);
    EXPECT_EQ(ForEachParentOrdner(pOuter), pOuter);
}

TEST_F(ParentFolderTest, ADocumentInASubFolderGivesTheSubFolderAndItsFollowPageToo)
{
    COrdner* pOuter = AddFolder(L"Aussen");
    COrdner* pInner = AddFolder(L"Innen", pOuter);
    CDokumentendatei* pDocument = AddDocument(pInner->GetDokumente(), pInner);
    CDokumentendatei* pPage = AddDocument(*pDocument->GetFolgeseitenMember(), pDocument);
    EXPECT_EQ(ForEachParentOrdner(pDocument), pInner);
    // Two steps up: the page's parent is a document, which does not count, and the document's
    // parent is the inner folder.
    EXPECT_EQ(ForEachParentOrdner(pPage), pInner);
}

TEST_F(ParentFolderTest, ADocumentDirectlyUnderAnArchiveOrNoEntryGivesNone)
{
    CDokumentendatei* pDocument = AddDocument(m_pArchive->GetDokumente(), m_pArchive);
    EXPECT_EQ(ForEachParentOrdner(pDocument), nullptr);
    // An archive is not a folder, so a search that reaches it ends without a result. A null entry
    // is allowed and gives none as well.
    EXPECT_EQ(ForEachParentOrdner(m_pArchive), nullptr);
    EXPECT_EQ(ForEachParentOrdner(nullptr), nullptr);
}

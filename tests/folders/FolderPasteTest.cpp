// The folder's paste: a folder from the clipboard goes right after it, a binder first
// into its binders, anything else changes nothing.
#include "FolderTestSupport.h"

#include "../platform/MemoryOleClipboard.h"

#include "folders/Mappe.h"

namespace
{
// Pastes from a clipboard object that the fixture holds for the length of each test. A source is
// put there by its own Copy or through a filled data source; Paste is then called on a folder in
// the tree. The results appear in the folder's binders or in the archive's folder list.
class FolderPasteTest : public FolderTreeTest
{
protected:
    CMemoryOleClipboard m_Clipboard;
};
} // namespace

TEST_F(FolderPasteTest, ABinderBecomesTheFirstBinderOfTheFolder)
{
    COrdner* pFolder = AddFolder(L"Akten");
    auto* pOld = new CMappe; // the folder's
    pOld->SetBezeichnung(L"alt");
    // An existing binder is needed to tell insertion at the front from appending.
    CTreeEntry::AttachAsChild(pOld, *pFolder->GetMappenMember(), pFolder, 0);
    CMappe source;
    source.SetBezeichnung(L"neu");
    source.Copy();
    pFolder->Paste();
    ASSERT_EQ(pFolder->GetMappen()->GetSize(), 2);
    auto* pNew = static_cast<CMappe*>(pFolder->GetMappen()->GetAt(0));
    EXPECT_EQ(pNew->GetBezeichnung(), L"neu");
    EXPECT_EQ(pNew->GetParent(), pFolder);
    EXPECT_EQ(pNew->GetDocument(), m_Document.get());
}

TEST_F(FolderPasteTest, AFolderGoesRightAfterThisOne)
{
    COrdner* pFirst = AddFolder(L"Eins");
    // With a second folder present, index 1 means "right after the first" and not merely "at the
    // end".
    AddFolder(L"Zwei");
    COrdner source;
    source.SetPfad(L"Neu");
    source.SetBezeichner(L"Neu");
    auto pSource = std::make_unique<COleDataSource>();
    ASSERT_TRUE(source.FillDataSource(pSource.get()));
    // The data source is handed over with its ownership, so pSource is empty afterwards.
    ASSERT_TRUE(PutDataSourceOnClipboard(std::move(pSource)));
    pFirst->Paste();
    CObArray* pList = m_pArchive->GetOrdnerList();
    ASSERT_EQ(pList->GetSize(), 3);
    EXPECT_EQ(static_cast<COrdner*>(pList->GetAt(1))->GetBezeichner(), L"Neu");
    EXPECT_EQ(pFirst->GetMappen()->GetSize(), 0);
}

TEST_F(FolderPasteTest, AnEmptyClipboardChangesNothing)
{
    COrdner* pFolder = AddFolder(L"Akten");
    pFolder->Paste();
    EXPECT_EQ(pFolder->GetMappen()->GetSize(), 0);
    EXPECT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1);
}

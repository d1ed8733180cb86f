// The folder's smaller answers: its mark, its map, the info line while reconciling,
// and what an archive keeps when its files are gone.

#include "ReconcileTestSupport.h"

#include "model/DocumentVisitors.h"
#include "model/ObjectFactory.h"
#include "model/UpWalkVisitors.h"
#include "shell/InfoLine.h"

#include <filesystem>
#include <vector>

TEST_F(ReconcileTest, UnselectingClearsTheMarkAndLeavesAnUnchangedProjectUnmodified)
{
    COrdner* pFolder = AddFolder(L"Akten");
    // Cleared by hand so that the check after the walk sees only what the visitor itself does; no
    // mark is set at this point, so neither the document's flag nor the folder's own may come on.
    m_Document->SetModifiedFlag(FALSE);
    CspUnselectAll unselect;
    m_pArchive->Accept(&unselect);
    EXPECT_FALSE(m_Document->IsModified());
    EXPECT_EQ(pFolder->GetModified(), 0);

    pFolder->ToggleMark();
    EXPECT_EQ(pFolder->Getmarkiert(), 1);
    m_pArchive->Accept(&unselect);
    EXPECT_EQ(pFolder->Getmarkiert(), 0);
}

TEST_F(ReconcileTest, DeletedDocumentReferencesLeaveTheMap)
{
    MakeFile("Akten/Brief.pdf");
    COrdner* pFolder = AddFolder(L"Akten");
    int depth = 0;
    pFolder->SyncWithDirectory(depth);
    ASSERT_EQ(pFolder->GetDocumentMap().GetCount(), 1);
    auto* pDocument = static_cast<CTreeEntry*>(pFolder->GetDokumente()->GetAt(0));
    CttDeleteDocumentReferences references;
    references.SetDocument(pDocument);
    // The walk starts at the folder and the visitor carries the document, so only the map entry
    // goes. The record stays in the folder's list, which is why pDocument can still be used below
    // to enter itself again, taking the count from 0 back to 1.
    pFolder->AcceptToTop(&references);
    EXPECT_EQ(pFolder->GetDocumentMap().GetCount(), 0);

    CttUpdateMap update;
    pDocument->AcceptToTop(&update);
    EXPECT_EQ(pFolder->GetDocumentMap().GetCount(), 1);

    CCanInsertNewFile canInsert;
    pFolder->AcceptToTop(&canInsert);
    EXPECT_EQ(canInsert.GetAllowed(), 1);
}

TEST_F(ReconcileTest, ANewSubFolderIsNamedInTheInfoLine)
{
    std::vector<CString> shown;
    // The lambda holds a reference to the local vector, so the setter has to be emptied again
    // before the test returns.
    SetInfoTextSetter([&](const CString& text) { shown.push_back(text); });
    MakeDirectory("Akten/Post");
    COrdner* pFolder = AddFolder(L"Akten");
    int depth = 0;
    pFolder->SyncWithDirectory(depth);
    // The second pass meets the sub-folder already recorded by the first and tells nothing, so one
    // text is expected from two passes.
    pFolder->SyncWithDirectory(depth);
    SetInfoTextSetter({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], L"Post");
}

TEST_F(ReconcileTest, ADocumentWhoseFileIsGoneKeepsItsRecord)
{
    MakeFile("Bild0001.tif");
    m_pArchive->Setsofort_auf_Dokumente_untersuchen(1);
    m_pArchive->ReconcileShallow();
    std::filesystem::remove(m_Folder / "Bild0001.tif");
    // The first pass made the record from the file; this one runs with the file gone and must
    // neither drop that record nor add another.
    m_pArchive->ReconcileShallow();
    EXPECT_EQ(m_pArchive->GetDokumente()->GetSize(), 1);
}

// "Löschen" leaves the file on disk; "Löschen mit Bilddatei" deletes the file and its
// recognised text, with the follow pages or handing them back to the list; a batch
// skips pages its earlier deletions already took.
#include "DocumentFolderFixture.h"

#include "documents/DocumentDeletion.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "support/core/CountingViewer.h"

namespace
{
// The expected texts are compared with the shown boxes character for character, so new wording in
// the deletion code needs the same change here.
const CString ReallyDelete = L"Eintrag wirklich löschen?";
const CString FileStays =
    L"Der Eintrag im Projektbaum wird entfernt, allerdings bleibt die Datei auf der Festplatte unberührt. Bei der "
    L"nächsten Aktualisierung erscheint der Eintrag erneut. Als Alternative verwenden Sie bitte die Option 'Löschen "
    L"mit Bilddatei'.";
const CString PagesQuestion = L"Dieses Bild besitzt untergeordnete Bilder.\nSollen die untergeordneten Bilder "
                              L"ebenfalls mit ihren Bilddateien gelöscht werden?";

// Each test scripts the answers to the message boxes, deletes records of the inherited folder and
// then checks what is left: the boxes shown, the folder's list, the files on disk and the hints
// sent to the views.
class DocumentDeletionTest : public DocumentFolderTest
{
protected:
    // Rechnung with the pages A and B, each with its text; Rechnung has an AI answer.
    CDokumentendatei* AddDocumentWithPages()
    {
        // Vorher keeps index 0 occupied, so a test can tell whether handed-back pages land at the
        // place of Rechnung or at the start of the list.
        AddDocument(L"Vorher", L"Vorher.pdf");
        CDokumentendatei* pRecord = AddDocument(L"Rechnung", L"Rechnung.pdf");
        AddFollowPage(*pRecord, L"A", L"Rechnung_02.tif");
        AddFollowPage(*pRecord, L"B", L"Rechnung_03.tif");
        // Vorher gets no text file. Rechnung.ki is there to show that deletion leaves it alone.
        for (const char* side : {"Rechnung.txt", "Rechnung_02.txt", "Rechnung_03.txt", "Rechnung.ki"})
            MakeFile(side);
        return pRecord;
    }

    // Its count of releases tells whether a deletion got as far as letting go of the viewer: 1
    // after a real deletion, 0 after Cancel.
    CCountingViewer m_Viewer;
};
} // namespace

TEST_F(DocumentDeletionTest, RemoveFromTreeAskTellsThatTheFileStaysAndKeepsItAfterYes)
{
    CDokumentendatei* pRecord = AddDocument(L"Rechnung", L"Rechnung.pdf");
    // Answers are used in the order of the boxes: IDOK closes the notice that the file stays,
    // IDYES confirms the question after it.
    ScopedMessageBoxScript script({IDOK, IDYES});
    pRecord->RemoveFromTreeAsk();
    EXPECT_EQ(script.Shown(), (std::vector<CString>{FileStays, ReallyDelete}));
    EXPECT_EQ(script.ShownTypes()[1], MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 0);
    EXPECT_TRUE(FileThere("Rechnung.pdf"));
}

TEST_F(DocumentDeletionTest, RemoveFromTreeAskWithoutFileAsksOnlyAndNoKeepsTheRecord)
{
    // With false no file is created, so the notice about the file staying on disk has nothing to
    // say and the question is the only box.
    CDokumentendatei* pRecord = AddDocument(L"Rechnung", L"Rechnung.pdf", false);
    ScopedMessageBoxScript script({IDNO});
    pRecord->RemoveFromTreeAsk();
    EXPECT_EQ(script.Shown(), (std::vector<CString>{ReallyDelete}));
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 1);
}

TEST_F(DocumentDeletionTest, NoPutsThePagesInFrontLastFirstAndDeletesOnlyTheDocumentsFiles)
{
    CDokumentendatei* pRecord = AddDocumentWithPages();
    ScopedMessageBoxScript script({IDYES, IDNO});
    pRecord->DeleteWithImageFiles();
    EXPECT_EQ(script.Shown(), (std::vector<CString>{ReallyDelete, PagesQuestion}));
    EXPECT_EQ(script.ShownTypes()[1], MB_YESNOCANCEL | MB_ICONQUESTION);
    CObArray* pList = m_pOrdner->GetDokumente();
    // The pages were A, B under the document and come out as B, A right behind Vorher, in the
    // place that Rechnung had.
    EXPECT_EQ(BezeichnungenOf(pList), (std::vector<CString>{L"Vorher", L"B", L"A"}));
    // Starts at 1 to pass over Vorher. Both back references of a returned page must have moved
    // from the deleted record to the folder and its list.
    for (INT_PTR i = 1; i < pList->GetSize(); ++i)
    {
        auto* pPage = static_cast<CDokumentendatei*>(pList->GetAt(i));
        EXPECT_EQ(pPage->GetParent(), m_pOrdner);
        EXPECT_EQ(pPage->GetParentArray(), pList);
    }
    // Of the document's own files the PDF and its text are gone, while those of both pages remain.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Vorher.pdf", "Rechnung_02.tif", "Rechnung_03.tif",
                                                       "Rechnung_02.txt", "Rechnung_03.txt", "Rechnung.ki"}));
    EXPECT_EQ(m_Viewer.released, 1);
    // The views hear of the deleted record only, not of the pages put back.
    const auto deleted = HintsOf(kHintEntryDeleted);
    ASSERT_EQ(deleted.size(), 1u);
    // Only the address is compared. The record has been deleted by now, so the pointer must not be
    // dereferenced.
    EXPECT_EQ(deleted[0].entry, pRecord);
}

TEST_F(DocumentDeletionTest, YesDeletesThePagesWithTheirFilesAndLeavesTheAiAnswer)
{
    CDokumentendatei* pRecord = AddDocumentWithPages();
    // Taken before the deletion, because afterwards the record can no longer be asked for its
    // pages.
    CDokumentendatei* pPageA = PageAt(*pRecord, 0);
    ScopedMessageBoxScript script({IDYES, IDYES});
    pRecord->DeleteWithImageFiles();
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"Vorher"}));
    // The pointer is tested for being a live object, not followed.
    EXPECT_FALSE(IsValidPtr(pPageA));
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Vorher.pdf", "Rechnung.ki"}));
}

TEST_F(DocumentDeletionTest, CancelAtThePagesQuestionChangesNothing)
{
    CDokumentendatei* pRecord = AddDocumentWithPages();
    // Comparing the whole set later catches a file that was added as well as one that went
    // missing.
    const std::set<std::string> before = FilesInFolder();
    ScopedMessageBoxScript script({IDYES, IDCANCEL});
    pRecord->DeleteWithImageFiles();
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"Vorher", L"Rechnung"}));
    EXPECT_EQ(pRecord->GetFolgeseiten()->GetSize(), 2);
    EXPECT_EQ(FilesInFolder(), before);
    // Cancel comes at the second question, so even the viewer must not be released before both are
    // answered.
    EXPECT_EQ(m_Viewer.released, 0);
}

TEST_F(DocumentDeletionTest, NoToTheFirstQuestionStopsBeforeThePages)
{
    CDokumentendatei* pRecord = AddDocumentWithPages();
    ScopedMessageBoxScript script({IDNO});
    pRecord->DeleteWithImageFiles();
    EXPECT_EQ(script.Shown(), (std::vector<CString>{ReallyDelete}));
    EXPECT_TRUE(FileThere("Rechnung.pdf"));
}

TEST_F(DocumentDeletionTest, TheSwitchSkipsTheDeleteQuestionButNotThePagesQuestion)
{
    CDokumentendatei* pRecord = AddDocumentWithPages();
    CDokumentendatei* pSingle = AddDocument(L"Einzeln", L"Einzeln.pdf");
    // One answer covers two deletions: Rechnung still asks about its pages, and Einzeln has none
    // to ask about.
    ScopedMessageBoxScript script({IDYES});
    {
        // The inner block ends the scope, so the check behind it can see the switch back at false.
        CDeleteWithoutAskingScope scope;
        pRecord->DeleteWithImageFiles();
        pSingle->DeleteWithImageFiles();
    }
    EXPECT_FALSE(DeleteWithoutAsking);
    EXPECT_EQ(script.Shown(), (std::vector<CString>{PagesQuestion}));
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"Vorher"}));
}

TEST_F(DocumentDeletionTest, TheFirstOfTheListSelectsNothingALaterOneMarksItsPredecessor)
{
    CDokumentendatei* pFirst = AddDocument(L"Erstes", L"Erstes.pdf");
    AddDocument(L"Zweites", L"Zweites.pdf");
    CDokumentendatei* pThird = AddDocument(L"Drittes", L"Drittes.pdf");
    // Fetched while the list still holds all three, where Zweites has index 1.
    CDokumentendatei* pSecond = static_cast<CDokumentendatei*>(m_pOrdner->GetDokumente()->GetAt(1));
    ScopedMessageBoxScript script({IDYES, IDYES});
    pFirst->DeleteWithImageFiles();
    // At index 0 there is no predecessor to mark.
    EXPECT_TRUE(HintsOf(kHintEntryMarked).empty());
    pThird->DeleteWithImageFiles();
    const auto marked = HintsOf(kHintEntryMarked);
    ASSERT_EQ(marked.size(), 1u);
    // After the first deletion the list is Zweites, Drittes, so removing Drittes leaves Zweites as
    // the entry before it.
    EXPECT_EQ(marked[0].entry, pSecond);
    EXPECT_EQ(marked[0].firstInteger, 1);
}

TEST_F(DocumentDeletionTest, EachDeletionLowersTheFolderNumberButNotBelowZero)
{
    // Starting at 1 with two documents reaches the limit: the first deletion gives 0, and the
    // second would give -1 but has to stay at 0.
    m_pOrdner->Setnachste_ID(1);
    CDokumentendatei* pFirst = AddDocument(L"Erstes", L"Erstes.pdf");
    CDokumentendatei* pSecond = AddDocument(L"Zweites", L"Zweites.pdf");
    CDeleteWithoutAskingScope scope;
    pFirst->DeleteWithImageFiles();
    EXPECT_EQ(m_pOrdner->Getnachste_ID(), 0);
    pSecond->DeleteWithImageFiles();
    EXPECT_EQ(m_pOrdner->Getnachste_ID(), 0);
}

TEST_F(DocumentDeletionTest, TheFolderForgetsTheDeletedFileName)
{
    CDokumentendatei* pRecord = AddDocument(L"Rechnung", L"Rechnung.pdf");
    // Fills the map with the added record. Its keys are upper case, so Rechnung.pdf is found as
    // RECHNUNG.PDF.
    m_pOrdner->RebuildDocumentCache();
    CObject* pFound = nullptr;
    // Proves that the entry existed, otherwise the failed lookup at the end would show nothing.
    ASSERT_TRUE(m_pOrdner->GetDocumentMap().Lookup(L"RECHNUNG.PDF", pFound));
    CDeleteWithoutAskingScope scope;
    pRecord->DeleteWithImageFiles();
    // No rebuild in between: the deletion itself must take the name out of the map.
    EXPECT_FALSE(m_pOrdner->GetDocumentMap().Lookup(L"RECHNUNG.PDF", pFound));
}

TEST_F(DocumentDeletionTest, TheBatchSkipsAFollowPageItsMainDocumentTookAlong)
{
    CDokumentendatei* pRecord = AddDocumentWithPages();
    CDokumentendatei* pSingle = AddDocument(L"Einzeln", L"Einzeln.pdf");
    CObArray collected;
    collected.Add(pRecord);
    // This is page B. The first step deletes it along with Rechnung, so the array then holds a
    // pointer to a deleted object that the batch has to recognise before using it.
    collected.Add(PageAt(*pRecord, 1));
    collected.Add(pSingle);
    std::vector<std::pair<int, int>> steps;
    ScopedMessageBoxScript script({IDYES});
    {
        CDeleteWithoutAskingScope scope;
        DeleteWithImageFilesAll(collected, [&](int index, int count) { steps.emplace_back(index, count); });
    }
    EXPECT_EQ(script.Shown(), (std::vector<CString>{PagesQuestion}));
    // The skipped page still counts as a step. The index starts at 0 and the total stays at 3.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"Vorher"}));
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Vorher.pdf", "Rechnung.ki"}));
}

TEST_F(DocumentDeletionTest, TheBatchDeletesAPageThatTheNoAnswerHandedBack)
{
    CDokumentendatei* pRecord = AddDocumentWithPages();
    CObArray collected;
    collected.Add(pRecord);
    collected.Add(PageAt(*pRecord, 0));
    // No hands the pages back to the folder, so page A is still alive when the batch reaches it as
    // its second entry and is deleted there as a document of its own.
    ScopedMessageBoxScript script({IDNO});
    CDeleteWithoutAskingScope scope;
    DeleteWithImageFilesAll(collected);
    // Handing back gives Vorher, B, A, and the second step then removes A together with its file.
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"Vorher", L"B"}));
    EXPECT_FALSE(FileThere("Rechnung_02.tif"));
    EXPECT_TRUE(FileThere("Rechnung_03.tif"));
}

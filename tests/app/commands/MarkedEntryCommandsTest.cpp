// The commands on the marked tree entry on a project with one folder of documents: the
// delete command table, the moves to the next document, follow pages, parallel folders
// and the "only current folders" switch.

#include "../../documents/DocumentFolderFixture.h"

#include "options/Options.h"
#include "app/commands/MarkedEntryCommands.h"

namespace
{
// Calls the commands on a marked entry directly and judges them by three things: the return value,
// the folder's document list and the hints the recording view received. Selections are not read
// from a tree control but from the "entry marked" hints, whose order shows which entry was
// selected first and which last. Each test builds its documents in list order, since "previous"
// and "next" depend on it.
class MarkedEntryCommandsTest : public DocumentFolderTest
{
protected:
    std::vector<CTreeEntry*> SelectedEntries() const
    {
        // Repeated entries stay in the list, so selecting the same entry twice can be told from
        // selecting it once.
        std::vector<CTreeEntry*> selected;
        for (const RecordedHint& hint : HintsOf(kHintEntryMarked))
            selected.push_back(hint.entry);
        return selected;
    }
};
} // namespace

TEST_F(MarkedEntryCommandsTest, EachKindHasItsDeleteCommandAndAProjectHasNone)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    struct Case
    {
        CTreeEntry* entry;
        bool withImageFile;
        UINT command;
    };
    // Only for a document does the image file flag change the command: 12537 with it, 12534
    // without. The folder gives 12050 either way, and 0 stands for no command, as for the project
    // and for null.
    const Case cases[] = {
        {pDocument, true, 12537}, {pDocument, false, 12534}, {m_pOrdner, false, 12050}, {m_pOrdner, true, 12050},
        {m_pArchive, false, 13018}, {m_Document->GetProjekt(), false, 0}, {m_Document->GetProjekt(), true, 0},
        {nullptr, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDeleteCommandFor(c.entry, c.withImageFile), c.command);
    // With command 0 there is nothing to run, which the caller learns from the false.
    EXPECT_FALSE(RunDeleteCommand(m_Document->GetProjekt(), false));
}

TEST_F(MarkedEntryCommandsTest, FollowPageOnTheFirstDocumentDoesNothing)
{
    CDokumentendatei* pFirst = AddDocument(L"Eins", L"Eins.pdf");
    AddDocument(L"Zwei", L"Zwei.pdf");
    // The first document has no previous one to take it as a page, so the list keeps both and no
    // selection is sent.
    EXPECT_FALSE(AttachMarkedAsFollowPagesOfPrevious(pFirst));
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 2);
    EXPECT_TRUE(SelectedEntries().empty());
}

TEST_F(MarkedEntryCommandsTest, FollowPageOnTheThirdMakesItAPageOfTheSecondAndSelectsTheFourth)
{
    AddDocument(L"Eins", L"Eins.pdf");
    CDokumentendatei* pSecond = AddDocument(L"Zwei", L"Zwei.pdf");
    CDokumentendatei* pThird = AddDocument(L"Drei", L"Drei.pdf");
    CDokumentendatei* pFourth = AddDocument(L"Vier", L"Vier.pdf");
    ASSERT_TRUE(AttachMarkedAsFollowPagesOfPrevious(pThird));
    ASSERT_NE(pSecond->GetFolgeseiten(), nullptr);
    ASSERT_EQ(pSecond->GetFolgeseiten()->GetSize(), 1);
    // The page is the same object as before, moved from the folder's list to that of the second
    // document, not a copy.
    EXPECT_EQ(pSecond->GetFolgeseiten()->GetAt(0), pThird);
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"Eins", L"Zwei", L"Vier"}));
    // Two selections follow one another: first the document that took the page, then the one that
    // came after it. With Drei gone from between them, that is Zwei and then Vier.
    EXPECT_EQ(SelectedEntries(), (std::vector<CTreeEntry*>{pSecond, pFourth}));
}

TEST_F(MarkedEntryCommandsTest, FollowPageOnTheLastDocumentSelectsThePreviousOneAgain)
{
    AddDocument(L"Eins", L"Eins.pdf");
    CDokumentendatei* pSecond = AddDocument(L"Zwei", L"Zwei.pdf");
    CDokumentendatei* pThird = AddDocument(L"Drei", L"Drei.pdf");
    ASSERT_TRUE(AttachMarkedAsFollowPagesOfPrevious(pThird));
    // Nothing follows Drei, so the second selection falls back on Zwei, which therefore appears
    // twice.
    EXPECT_EQ(SelectedEntries(), (std::vector<CTreeEntry*>{pSecond, pSecond}));
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"Eins", L"Zwei"}));
}

TEST_F(MarkedEntryCommandsTest, NextDocumentSelectsTheFollowingOneButNothingAfterTheLast)
{
    CDokumentendatei* pFirst = AddDocument(L"Eins", L"Eins.pdf");
    CDokumentendatei* pSecond = AddDocument(L"Zwei", L"Zwei.pdf");
    // The last document is tried first, while no hint has been recorded yet, so the empty list
    // proves that this call selected nothing.
    EXPECT_FALSE(SelectNextDocumentInFolder(pSecond));
    EXPECT_TRUE(SelectedEntries().empty());
    EXPECT_TRUE(SelectNextDocumentInFolder(pFirst));
    EXPECT_EQ(SelectedEntries(), (std::vector<CTreeEntry*>{pSecond}));
    // A folder is no document and has no next one in this sense.
    EXPECT_FALSE(SelectNextDocumentInFolder(m_pOrdner));
}

TEST_F(MarkedEntryCommandsTest, AParallelFolderWithoutNameIsNumbered)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    const INT_PTR before = m_pArchive->GetOrdnerList()->GetSize();
    CreateParallelFolder(pDocument, L"");
    ASSERT_EQ(m_pArchive->GetOrdnerList()->GetSize(), before + 1);
    bool numbered = false;
    for (INT_PTR i = 0; i < m_pArchive->GetOrdnerList()->GetSize(); ++i)
    {
        auto* pFolder = static_cast<COrdner*>(m_pArchive->GetOrdnerList()->GetAt(i));
        // The folder that was there before is passed over, so the verdict comes from the added
        // one.
        if (pFolder != m_pOrdner)
            numbered = !pFolder->GetBezeichner().IsEmpty();
    }
    EXPECT_TRUE(numbered);
}

TEST_F(MarkedEntryCommandsTest, OnlyCurrentFoldersWithoutMarkedEntryOnlyFlipsTheOption)
{
    const int before = g_Options.Getnur_aktuelle_Ordner_anzeigen();
    ToggleOnlyCurrentFolders(nullptr);
    // The option may start at either value, so the expected one is derived from it; the second
    // toggle below brings it back for later tests.
    EXPECT_EQ(g_Options.Getnur_aktuelle_Ordner_anzeigen(), before ? 0 : 1);
    EXPECT_TRUE(m_pView->hints.empty());
    ToggleOnlyCurrentFolders(m_pOrdner);
    EXPECT_EQ(g_Options.Getnur_aktuelle_Ordner_anzeigen(), before);
    // With an entry marked the trees are rebuilt once and the last selection is that entry;
    // without one, no hint at all was sent.
    EXPECT_EQ(HintsOf(kHintRebuildTreeViews).size(), 1u);
    EXPECT_EQ(SelectedEntries().back(), m_pOrdner);
}

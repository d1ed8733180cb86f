// Marked documents of a list become follow pages of a document in their list order;
// a follow page goes back into the list by the folder's order.
#include "DocumentFolderFixture.h"

namespace
{
using FollowPagesTest = DocumentFolderTest;
} // namespace

TEST_F(FollowPagesTest, TheMarkedDocumentsBecomePagesInListOrderAndLoseTheirMarks)
{
    // D stands between the marked documents, so pages have to be gathered from before and behind
    // it: A, B, D, C becomes D with the pages A, B, C.
    CDokumentendatei* pA = AddDocument(L"A", L"A.pdf", false);
    CDokumentendatei* pB = AddDocument(L"B", L"B.pdf", false);
    CDokumentendatei* pD = AddDocument(L"D", L"D.pdf", false);
    CDokumentendatei* pC = AddDocument(L"C", L"C.pdf", false);
    for (CDokumentendatei* pMarked : {pA, pB, pC})
        pMarked->SetMarkiert(1);
    EXPECT_TRUE(pD->HasMarkedSibling());
    // Cleared here, so that the flag checked at the end comes from the attaching and not from the
    // setup.
    m_pOrdner->SetModifiedFlag(0);
    pD->AttachMarkedSiblingsAsFollowPages();
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"D"}));
    EXPECT_EQ(BezeichnungenOf(pD->GetFolgeseiten()), (std::vector<CString>{L"A", L"B", L"C"}));
    for (CDokumentendatei* pPage : {pA, pB, pC})
    {
        EXPECT_EQ(pPage->GetMarkiert(), 0);
        EXPECT_EQ(pPage->GetParent(), pD);
        // A page must know the list it now stands in; with the folder's list still noted, a later
        // removal would search in the wrong place.
        EXPECT_EQ(pPage->GetParentArray(), pD->GetFolgeseiten());
    }
    EXPECT_FALSE(pD->HasMarkedSibling());
    EXPECT_EQ(HintsOf(kHintEntryDeleted).size(), 3u);
    // A view may be told of a new page as a child or as standing behind another entry. Only the
    // sum is fixed: one hint for each of the three pages.
    EXPECT_EQ(HintsOf(kHintEntryAddedChild).size() + HintsOf(kHintEntryAddedBehind).size(), 3u);
    EXPECT_EQ(m_pOrdner->GetModified(), 1);
}

TEST_F(FollowPagesTest, AttachedPagesStandBeforeThePagesTheRecordHad)
{
    // The list is A, R, B and R already has the page X. The new pages go in front of X and keep
    // their own order, which gives A, B, X.
    CDokumentendatei* pA = AddDocument(L"A", L"A.pdf", false);
    CDokumentendatei* pRecord = AddDocument(L"R", L"R.pdf", false);
    CDokumentendatei* pB = AddDocument(L"B", L"B.pdf", false);
    AddFollowPage(*pRecord, L"X", L"R_02.pdf");
    pA->SetMarkiert(1);
    pB->SetMarkiert(1);
    pRecord->AttachMarkedSiblingsAsFollowPages();
    EXPECT_EQ(BezeichnungenOf(pRecord->GetFolgeseiten()), (std::vector<CString>{L"A", L"B", L"X"}));
}

TEST_F(FollowPagesTest, AMarkedRecordIsNeverAttachedToItself)
{
    CDokumentendatei* pRecord = AddDocument(L"R", L"R.pdf", false);
    AddDocument(L"S", L"S.pdf", false);
    pRecord->SetMarkiert(1);
    // Only the mark of another document counts, so a record that is the only marked one has
    // nothing to attach.
    EXPECT_FALSE(pRecord->HasMarkedSibling());
    pRecord->AttachMarkedSiblingsAsFollowPages();
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"R", L"S"}));
    EXPECT_EQ(pRecord->GetFolgeseiten()->GetSize(), 0);
    // The mark is removed only from documents that were attached, and so the record's own one
    // stays.
    EXPECT_EQ(pRecord->GetMarkiert(), 1);
}

TEST_F(FollowPagesTest, AnAlphabeticalFolderTakesThePageBackBeforeTheFirstGreaterName)
{
    // Each case names the page that goes back and the list expected afterwards.
    const struct
    {
        const wchar_t* page;
        std::vector<CString> expected;
    } cases[] = {
        {L"Brief", {L"Angebot", L"Brief", L"Mahnung", L"Vertrag"}},
        {L"Zettel", {L"Angebot", L"Mahnung", L"Vertrag", L"Zettel"}},
        // Code unit by code unit: a lower-case letter sorts after every capital.
        {L"abc", {L"Angebot", L"Mahnung", L"Vertrag", L"abc"}},
    };
    for (const auto& c : cases)
    {
        // Every case starts with an empty folder, otherwise the page returned by the case before
        // would still be in the list.
        m_pOrdner->DeleteDokumente();
        m_pOrdner->SetOrdner_alphabetisch_sortieren(1);
        AddDocument(L"Angebot", L"Angebot.pdf", false);
        CDokumentendatei* pParent = AddDocument(L"Mahnung", L"Mahnung.pdf", false);
        AddDocument(L"Vertrag", L"Vertrag.pdf", false);
        // "Brief" lies after "Angebot" and before "Mahnung", so it goes in at index 1. "Zettel"
        // finds no greater name and is put at the end.
        CDokumentendatei* pPage = AddFollowPage(*pParent, c.page, L"Mahnung_02.pdf");
        pPage->DetachFromParentDocument();
        EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), c.expected) << CStringA(c.page).GetString();
        EXPECT_EQ(pPage->GetParent(), m_pOrdner);
        EXPECT_EQ(pParent->GetFolgeseiten()->GetSize(), 0);
    }
}

TEST_F(FollowPagesTest, AFolderInItsOwnOrderTakesThePageBackBehindItsFormerParent)
{
    m_pOrdner->SetOrdner_alphabetisch_sortieren(0);
    // The names are deliberately out of alphabetical order: sorting would put "Zettel" last,
    // whereas the place behind "Mahnung" is index 2.
    AddDocument(L"Vertrag", L"Vertrag.pdf", false);
    CDokumentendatei* pParent = AddDocument(L"Mahnung", L"Mahnung.pdf", false);
    AddDocument(L"Angebot", L"Angebot.pdf", false);
    CDokumentendatei* pPage = AddFollowPage(*pParent, L"Zettel", L"Mahnung_02.pdf");
    // A second page shows that only the detached one leaves, while the other stays with its
    // document.
    AddFollowPage(*pParent, L"Rest", L"Mahnung_03.pdf");
    m_pOrdner->SetModifiedFlag(0);
    pPage->DetachFromParentDocument();
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()),
              (std::vector<CString>{L"Vertrag", L"Mahnung", L"Zettel", L"Angebot"}));
    EXPECT_EQ(BezeichnungenOf(pParent->GetFolgeseiten()), (std::vector<CString>{L"Rest"}));
    EXPECT_FALSE(pPage->IsFollowPage());
    EXPECT_EQ(m_pOrdner->GetModified(), 1);
}

TEST_F(FollowPagesTest, APageOutsideAnyFolderStaysWhereItIs)
{
    // This record belongs to no folder, so there is no list that the page could go back into.
    CDokumentendatei record;
    CDokumentendatei* pPage = AddPage(record, L"Seite_02.pdf");
    pPage->DetachFromParentDocument();
    // The page stays attached and owned by its document, instead of being taken out and left
    // without an owner.
    EXPECT_EQ(pPage->GetParent(), &record);
    EXPECT_EQ(record.GetFolgeseiten()->GetSize(), 1);
}

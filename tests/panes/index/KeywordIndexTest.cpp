// The keyword index over a small project: how keyword texts become keywords and counts,
// the documents a keyword hands out, and that deleted records and left projects leave it.
#include "KeywordIndexFixture.h"

#include "model/ObserverRegistries.h"
#include "panes/KeywordIndex.h"
#include "panes/KeywordIndexRoots.h"
#include "project/Projekt.h"

#include <map>
#include <vector>

namespace
{
using Counts = std::map<CString, int>;

// Turns the index into a map so that a test can compare all keywords at once, whatever order they
// are reported in. The keys compare exactly, so "Rechnung" and "rechnung" stay two entries.
Counts CountsOf(const CKeywordIndex& index)
{
    Counts counts;
    index.ForEachKeyword([&counts](const CString& keyword, int count) { counts[keyword] = count; });
    return counts;
}

class KeywordIndexTest : public KeywordIndexFixture
{
protected:
    // As a member of the derived class it is destroyed before the fixture's project; the test of
    // the closed project needs the opposite order and makes an index of its own.
    CKeywordIndex m_Index;
};

TEST_F(KeywordIndexTest, KeywordTextsGiveTheirKeywordsWithTheDocumentCounts)
{
    // The cases fix the splitting rules: only the semicolon separates, empty pieces are dropped,
    // blanks and case are kept. A keyword is counted for each time it stands in a text, so one
    // document with "Rechnung;Rechnung" gives 2.
    const struct
    {
        std::vector<const wchar_t*> texts;
        Counts expected;
    } cases[] = {
        {{L"Rechnung;;Steuer"}, {{L"Rechnung", 1}, {L"Steuer", 1}}},
        {{L"Rechnung; Steuer"}, {{L"Rechnung", 1}, {L" Steuer", 1}}},
        {{L"Rechnung", L"rechnung"}, {{L"Rechnung", 1}, {L"rechnung", 1}}},
        {{L"Rechnung", L"Rechnung;Steuer"}, {{L"Rechnung", 2}, {L"Steuer", 1}}},
        {{L"Rechnung;Rechnung"}, {{L"Rechnung", 2}}},
        {{L"", L";"}, {}},
    };
    for (const auto& test : cases)
    {
        // Each case gets its own folder and the index is rebuilt below that one, so the documents
        // of earlier cases do not enter the counts.
        COrdner* pFolder = AddFolder(L"Fall");
        for (const wchar_t* text : test.texts)
            AddToFolder(*pFolder, L"Dokument", text);
        m_Index.Rebuild(pFolder);
        EXPECT_EQ(CountsOf(m_Index), test.expected) << CStringA(CString(test.texts[0])).GetString();
    }
}

TEST_F(KeywordIndexTest, AKeywordHandsOutItsDocumentsInWalkOrder)
{
    CDokumentendatei* pFirst = AddWithKeywords(L"Strom", L"Rechnung");
    AddWithKeywords(L"Brief", L"Post");
    // The keyword stands second in this text and the document in another folder; it still follows
    // pFirst because the folders are walked in turn.
    CDokumentendatei* pSecond = AddAktenWithKeywords(L"Wasser", L"Steuer;Rechnung");
    m_Index.Rebuild(m_Document->GetProjekt());
    EXPECT_EQ(m_Index.DocumentsOf(L"Rechnung"), (std::vector<CTreeEntry*>{pFirst, pSecond}));
    EXPECT_TRUE(m_Index.DocumentsOf(L"rechnung").empty()) << "the comparison is exact";
    EXPECT_TRUE(m_Index.DocumentsOf(L"Unbekannt").empty());
}

TEST_F(KeywordIndexTest, ARebuildBelowAFolderWalksOnlyThatFolderAndForgetsTheLastIndex)
{
    AddWithKeywords(L"Strom", L"Rechnung");
    CDokumentendatei* pAkte = AddAktenWithKeywords(L"Wasser", L"Steuer");
    m_Index.Rebuild(m_pArchive);
    EXPECT_EQ(CountsOf(m_Index), (Counts{{L"Rechnung", 1}, {L"Steuer", 1}}));
    m_Index.Rebuild(m_pAkten);
    EXPECT_EQ(CountsOf(m_Index), (Counts{{L"Steuer", 1}}));
    EXPECT_EQ(m_Index.DocumentsOf(L"Steuer"), std::vector<CTreeEntry*>{pAkte});
    // A rebuild without a root is allowed and leaves an empty index.
    m_Index.Rebuild(nullptr);
    EXPECT_TRUE(CountsOf(m_Index).empty());
}

TEST_F(KeywordIndexTest, ADocumentDeletedAfterTheRebuildIsNoLongerHandedOut)
{
    CDokumentendatei* pFirst = AddWithKeywords(L"Strom", L"Rechnung");
    CDokumentendatei* pSecond = AddWithKeywords(L"Wasser", L"Rechnung");
    m_Index.Rebuild(m_pArchive);
    // The index hands out plain pointers, so a deleted record has to leave it at once, without
    // waiting for the next rebuild.
    ASSERT_EQ(pFirst->Delete(), 1);
    EXPECT_EQ(m_Index.DocumentsOf(L"Rechnung"), std::vector<CTreeEntry*>{pSecond});
    // The count stays as the last rebuild found it; only the records go.
    EXPECT_EQ(CountsOf(m_Index), (Counts{{L"Rechnung", 1}}));
}

TEST_F(KeywordIndexTest, ADeletedFolderTakesItsDocumentsAndTheirFollowPagesOut)
{
    CDokumentendatei* pPost = AddWithKeywords(L"Strom", L"Rechnung");
    CDokumentendatei* pPage = AddPage(*pPost, L"s2.tif");
    pPage->SetDocument(m_Document.get());
    // The page carries the keyword itself and so is an entry of its own: document, page and the
    // one in "Akten" make 3.
    pPage->SetKeywort(L"Rechnung");
    AddAktenWithKeywords(L"Wasser", L"Rechnung");
    m_Index.Rebuild(m_pArchive);
    ASSERT_EQ(m_Index.DocumentsOf(L"Rechnung").size(), 3U);
    CDokumentendatei* pAkte = static_cast<CDokumentendatei*>(m_pAkten->GetDokumente()->GetAt(0));
    // Only the folder is deleted here, yet the document in it and the page below that document
    // must both go from the index.
    ASSERT_EQ(m_pOrdner->Delete(), 1);
    EXPECT_EQ(m_Index.DocumentsOf(L"Rechnung"), std::vector<CTreeEntry*>{pAkte});
}

TEST_F(KeywordIndexTest, LeavingTheProjectTakesItsDocumentsOut)
{
    AddWithKeywords(L"Strom", L"Rechnung");
    m_Index.Rebuild(m_pArchive);
    // Only the closing notice is sent; the records still exist, so the empty answer comes from the
    // notice and not from their deletion.
    FireDocumentClosed(m_Document.get());
    EXPECT_TRUE(m_Index.DocumentsOf(L"Rechnung").empty());
}

TEST_F(KeywordIndexTest, TheIndexOfAClosedProjectHandsOutNothing)
{
    {
        // This index outlives the project: the document is destroyed first, and the lookup after
        // it must not reach any of the records that went with it.
        CKeywordIndex index;
        AddWithKeywords(L"Strom", L"Rechnung");
        index.Rebuild(m_pArchive);
        m_pView.reset();
        m_Document.reset();
        EXPECT_TRUE(index.DocumentsOf(L"Rechnung").empty());
    }
}

TEST_F(KeywordIndexTest, TheRefreshWalksTheActiveProjectOrTheMarkedRecord)
{
    EXPECT_EQ(KeywordIndexRootOfActiveProject(), static_cast<CTreeEntry*>(m_Document->GetProjekt()));
    // Without an active document the project has no root to give. The root below the marked record
    // does not depend on that: it is null only until a record is marked, and is found while
    // ActiveDocument is still false.
    ActiveDocument = false;
    EXPECT_EQ(KeywordIndexRootOfActiveProject(), nullptr);
    EXPECT_EQ(KeywordIndexRootBelowMarked(), nullptr);
    SetMarkedRecord(m_pAkten);
    EXPECT_EQ(KeywordIndexRootBelowMarked(), static_cast<CTreeEntry*>(m_pAkten));
}

// The semicolon is left out only for an empty text. Nothing is checked for repeats, and a text
// already ending in a semicolon gets a second one: "Rechnung;" becomes "Rechnung;;Steuer", which
// the index still reads as two keywords because it drops the empty piece.
TEST(KeywordAppend, TheKeywordIsAppendedBehindASemicolon)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* keyword;
        const wchar_t* expected;
    } cases[] = {
        {L"Rechnung", L"Steuer", L"Rechnung;Steuer"},
        {L"", L"Steuer", L"Steuer"},
        {L"Rechnung;Steuer", L"Steuer", L"Rechnung;Steuer;Steuer"},
        {L"Rechnung;", L"Steuer", L"Rechnung;;Steuer"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(AppendKeyword(test.text, test.keyword), CString(test.expected))
            << CStringA(test.text).GetString();
}
} // namespace

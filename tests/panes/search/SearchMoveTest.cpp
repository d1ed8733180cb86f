// Shift+Enter: the project tree's marked list becomes the row's record, its rows and those
// of its follow pages leave the list, and only documents marked in the tree are moved.
#include "SearchFixture.h"

#include "model/ProjectTreeView.h"
#include "panes/SearchMove.h"

namespace
{
// Plays the active project tree, of which these tests observe only the marked list. A move is then
// visible in three places: MarkedList shows what the tree was told, Removed which rows were to
// leave the result list, and the parents of the records what really changed folder.
class CMarkedListView : public IProjectTreeView
{
public:
    CTreeEntry* GetCurrentEntry() override { return nullptr; }
    ITreeControl* GetTreeControl() override { return nullptr; }
    HTREEITEM FindItemOfEntry(CTreeEntry*) override { return nullptr; }
    void CollapseItem(HTREEITEM) override {}
    void CommitFormToEntry(int) override {}
    void ReplaceMarkedList(CTreeEntry* pEntry) override { MarkedList = {pEntry}; }

    // Begins with two entries, so a replaced list, which has one, differs from an untouched one.
    std::vector<CTreeEntry*> MarkedList{nullptr, nullptr};
};

class SearchMoveTest : public SearchFixture
{
protected:
    SearchMoveTest() { ActiveTree = &m_View; }
    std::function<void(CTreeEntry*)> RowRemover()
    {
        return [this](CTreeEntry* pRecord) { Removed.push_back(pRecord); };
    }
    CMarkedListView m_View;
    std::vector<CTreeEntry*> Removed;
};

TEST_F(SearchMoveTest, TheRowsOfTheRecordAndItsPagesGoAndOnlyMarkedDocumentsMove)
{
    SetMarkedRecord(m_pAkten);
    // The marked document is not the record passed in, and the record passed in is not marked, so
    // the parents below show that the mark decides what moves.
    m_pBrief->SetMarked(1);
    MoveSearchRecordToMarkedFolder(m_pRechnung, RowRemover());
    EXPECT_EQ(m_View.MarkedList, std::vector<CTreeEntry*>{m_pRechnung});
    // The follow page goes before its document.
    EXPECT_EQ(Removed, (std::vector<CTreeEntry*>{m_pPage, m_pRechnung}));
    EXPECT_EQ(m_pRechnung->GetParent(), m_pOrdner);
    EXPECT_EQ(m_pBrief->GetParent(), m_pAkten);
}

TEST_F(SearchMoveTest, WithoutMarkedRecordOnlyTheViewsListChanges)
{
    // Marked and so ready to move, but without a marked record there is no target folder.
    m_pBrief->SetMarked(1);
    MoveSearchRecordToMarkedFolder(m_pBrief, RowRemover());
    EXPECT_EQ(m_View.MarkedList, std::vector<CTreeEntry*>{m_pBrief});
    EXPECT_TRUE(Removed.empty());
    EXPECT_EQ(m_pBrief->GetParent(), m_pOrdner);
}

TEST_F(SearchMoveTest, WithoutProjectTreeNothingHappens)
{
    ActiveTree = nullptr;
    SetMarkedRecord(m_pAkten);
    MoveSearchRecordToMarkedFolder(m_pBrief, RowRemover());
    EXPECT_EQ(m_View.MarkedList.size(), 2U);
    EXPECT_TRUE(Removed.empty());
}
} // namespace

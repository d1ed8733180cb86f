// Going from a result row to its record: the views are told to select it, a follow page
// through its main document, and nothing happens without an active project.
#include "SearchFixture.h"

#include "model/ViewHints.h"
#include "panes/SearchGoTo.h"

namespace
{
class SearchGoToTest : public SearchFixture
{
protected:
    std::vector<CTreeEntry*> MarkedEntries() const
    {
        std::vector<CTreeEntry*> entries;
        for (const RecordedHint& hint : HintsOf(kHintEntryMarked))
            entries.push_back(hint.entry);
        return entries;
    }
};

TEST_F(SearchGoToTest, AFollowPageMarksItsDocument)
{
    m_pView->hints.clear();
    GoToSearchRecord(m_pPage);
    EXPECT_EQ(MarkedEntries(), std::vector<CTreeEntry*>{m_pRechnung});
}

TEST_F(SearchGoToTest, TheMarkedRecordIsMarkedAgainFirst)
{
    SetMarkedRecord(m_pBrief);
    m_pView->hints.clear();
    GoToSearchRecord(m_pOrdner);
    EXPECT_EQ(MarkedEntries(), (std::vector<CTreeEntry*>{m_pBrief, m_pOrdner}));
}

TEST_F(SearchGoToTest, WithoutProjectNothingHappens)
{
    ActiveDocument = false;
    m_pView->hints.clear();
    GoToSearchRecord(m_pBrief);
    EXPECT_TRUE(m_pView->hints.empty());
}
} // namespace

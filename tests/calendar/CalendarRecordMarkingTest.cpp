// Selecting an entry's record: in the project tree only a live record of the active
// project reaches its first view, as a mark hint naming the record and that view; in the
// calendar the entry's record and day become the selection.
#include "CalendarTestSupport.h"

#include "calendar/CalendarRecordMarking.h"
#include "calendar/CalendarViewState.h"
#include "model/TreeModelShell.h"
#include "model/ViewHints.h"
#include "platform/View.h"

#include <vector>

namespace
{
class CActiveProjectShell : public ITreeModelShell
{
public:
    CActiveProjectShell() { SetTreeModelShell(this); }
    ~CActiveProjectShell() override { SetTreeModelShell(nullptr); }
    void PostDocumentChanged() override {}
    CTreeDocument* GetActiveTreeDocument() override { return pActive; }

    CTreeDocument* pActive = nullptr;
};

class CMarkRecordingView : public CView
{
public:
    struct Mark
    {
        CTreeEntry* entry;
        CView* target;
    };
    std::vector<Mark> marks;

protected:
    void OnUpdate(CView*, LPARAM lHint, CObject* pHint) override
    {
        if (lHint != kHintEntryMarked)
            return;
        const auto* pMark = dynamic_cast<const CTreeMark*>(pHint);
        if (pMark != nullptr)
            marks.push_back({pMark->GetEntry(), pMark->GetTargetView()});
    }
};

class CalendarRecordMarkingTest : public FollowUpTreeTest
{
protected:
    CActiveProjectShell m_Shell;
    CMarkRecordingView m_View;
};
} // namespace

TEST_F(CalendarRecordMarkingTest, ARecordOfTheActiveProjectIsMarkedInItsFirstView)
{
    m_Shell.pActive = m_pProject.get();
    m_pProject->AddView(&m_View);
    MarkRecordInProjectTree(m_pDocument);
    ASSERT_EQ(m_View.marks.size(), 1u);
    EXPECT_EQ(m_View.marks[0].entry, m_pDocument);
    EXPECT_EQ(m_View.marks[0].target, &m_View);
    m_pProject->RemoveView(&m_View);
}

TEST_F(CalendarRecordMarkingTest, NothingHappensForAnotherProjectAGoneRecordOrNoView)
{
    CORVA_Dokument other;
    ASSERT_TRUE(other.OnNewDocument());
    m_Shell.pActive = &other;
    m_pProject->AddView(&m_View);
    MarkRecordInProjectTree(m_pDocument);
    EXPECT_TRUE(m_View.marks.empty());

    m_Shell.pActive = m_pProject.get();
    MarkRecordInProjectTree(reinterpret_cast<CTreeEntry*>(&m_Shell)); // not a live record
    MarkRecordInProjectTree(nullptr);
    EXPECT_TRUE(m_View.marks.empty());
    m_pProject->RemoveView(&m_View);

    // Without a view the record stays unmarked and nothing fails.
    MarkRecordInProjectTree(m_pDocument);
    EXPECT_TRUE(m_View.marks.empty());
}

TEST_F(CalendarRecordMarkingTest, SelectingAnEntryOfALiveDocumentSelectsItsRecordAndDay)
{
    CCalendarViewState view;
    CCalendarEntry entry;
    entry.date = Day(2026, 7, 3, 14, 0);
    entry.record = m_pDocument;
    view.SelectEntry(&entry);
    EXPECT_EQ(view.GetSelectedRecord(), m_pDocument);
    EXPECT_EQ(view.GetSelectedDate(), Day(2026, 7, 3));
    view.SelectEntry(nullptr);
    EXPECT_EQ(view.GetSelectedRecord(), nullptr);
}

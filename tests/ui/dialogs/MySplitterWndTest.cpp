// The form splitter: commands offered to the panes in order, and the form pane swapped
// for a new object of a form class.
#include "ui/dialogs/MySplitterWnd.h"

#include "platform/Object.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <vector>

// A pane made by its class name, as the forms are.
class CTestFormPane : public wxWindow, public CObject
{
    DECLARE_DYNCREATE(CTestFormPane)
public:
    // An object made by class name gets no arguments, so the window starts without a parent and is
    // created in a second step.
    CTestFormPane() = default;
};
IMPLEMENT_DYNCREATE(CTestFormPane, CObject)

// Creatable by name, but no window.
class CTestRecord : public CObject
{
    DECLARE_DYNCREATE(CTestRecord)
public:
    CTestRecord() = default;
};
IMPLEMENT_DYNCREATE(CTestRecord, CObject)

namespace
{
constexpr int TestCommand = 6016;

// A pane that notes the commands it is offered and handles them when told to.
class CCommandPane : public wxWindow
{
public:
    // The pane keeps a reference to the vector, so the vector must outlive the pane. The fixture
    // ensures this: TearDown deletes the frame with its panes before the members are destroyed.
    CCommandPane(wxWindow* pParent, int nColumn, bool handles, std::vector<int>& offered)
        : wxWindow(pParent, wxID_ANY)
    {
        Bind(wxEVT_MENU,
             [nColumn, handles, &offered](wxCommandEvent& event)
             {
                 offered.push_back(nColumn);
                 // Skip(true) marks the event as not handled and lets the search go on;
                 // Skip(false) ends it. A pane with handles == false therefore notes its column
                 // and passes the command on.
                 event.Skip(!handles);
             });
    }
};

class MySplitterWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Projekt"), wxDefaultPosition, wxSize(600, 400));
        m_pSplitter = new CMySplitterWnd(m_pFrame);
        // The splitter's own handler writes -1, which cannot be mistaken for a column. It does not
        // skip, so a command that gets this far counts as handled.
        m_pSplitter->Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_offered.push_back(-1); });
        m_pFrame->Show();
    }
    // Deleting the frame also deletes its children, the splitter and the panes in it.
    void TearDown() override { delete m_pFrame; }

    void SplitWith(bool firstHandles, bool secondHandles)
    {
        // The panes are made as children of the splitter, which wxWidgets requires before it can
        // split them.
        m_pSplitter->SplitVertically(new CCommandPane(m_pSplitter, 0, firstHandles, m_offered),
                                     new CCommandPane(m_pSplitter, 1, secondHandles, m_offered), 200);
    }

    BOOL Offer()
    {
        wxCommandEvent command(wxEVT_MENU, TestCommand);
        return m_pSplitter->OnCmdMsg(command);
    }

    wxFrame* m_pFrame = nullptr;
    CMySplitterWnd* m_pSplitter = nullptr;
    std::vector<int> m_offered;
};
} // namespace

TEST_F(MySplitterWndTest, CommandGoesToPaneZeroBeforePaneOne)
{
    // Pane 0 declines and pane 1 accepts, so the list ends at 1 and the splitter's -1 is absent.
    SplitWith(false, true);
    EXPECT_TRUE(Offer());
    EXPECT_EQ(m_offered, (std::vector<int>{0, 1}));
}

TEST_F(MySplitterWndTest, FirstPaneThatHandlesEndsTheRouting)
{
    // Pane 1 would accept as well, so its absence from the list shows that routing stopped at pane
    // 0.
    SplitWith(true, true);
    EXPECT_TRUE(Offer());
    EXPECT_EQ(m_offered, (std::vector<int>{0}));
}

TEST_F(MySplitterWndTest, UnhandledCommandReachesTheSplitterItself)
{
    SplitWith(false, false);
    // The TRUE comes from the handler bound in SetUp, since both panes skipped the event.
    EXPECT_TRUE(Offer());
    EXPECT_EQ(m_offered, (std::vector<int>{0, 1, -1}));
}

TEST_F(MySplitterWndTest, MissingPaneEndsTheRoutingUnhandled)
{
    // Without any pane not even the splitter's own handler is asked, so the list stays empty
    // although that handler would accept the command.
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(m_offered.empty());

    m_pSplitter->Initialize(new CCommandPane(m_pSplitter, 0, false, m_offered));
    EXPECT_EQ(m_pSplitter->GetColumnCount(), 1);
    EXPECT_TRUE(Offer()); // the only pane is asked, then the splitter
    EXPECT_EQ(m_offered, (std::vector<int>{0, -1}));
}

TEST_F(MySplitterWndTest, ReplaceViewPutsANewFormIntoTheColumn)
{
    SplitWith(false, false);
    wxWindow* pTree = m_pSplitter->GetPane(0, 0);
    EXPECT_TRUE(m_pSplitter->ReplaceView(1, RUNTIME_CLASS(CTestFormPane)));
    // The cast proves the new pane is of the requested class and not just some window. The other
    // column must keep the very same object.
    auto* pForm = dynamic_cast<CTestFormPane*>(m_pSplitter->GetPane(0, 1));
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetParent(), m_pSplitter);
    EXPECT_EQ(m_pSplitter->GetPane(0, 0), pTree);
}

TEST_F(MySplitterWndTest, ReplaceViewKeepsTheOldPaneWhenTheClassMakesNoWindow)
{
    SplitWith(false, false);
    wxWindow* pOld = m_pSplitter->GetPane(0, 1);
    // Two different refusals: a class whose object is not a window, and column 2 where only 0 and
    // 1 exist. Comparing pointers afterwards shows that the old pane was not rebuilt either.
    EXPECT_FALSE(m_pSplitter->ReplaceView(1, RUNTIME_CLASS(CTestRecord)));
    EXPECT_FALSE(m_pSplitter->ReplaceView(2, RUNTIME_CLASS(CTestFormPane)));
    EXPECT_EQ(m_pSplitter->GetPane(0, 1), pOld);
}

// The extended tree with real records: lazy filling, making records visible, failed
// deletions, the drag-over answers, drops and moves, and the start of a drag.
#include "../../../model/RecordingView.h"
#include "ControlTestSupport.h"
#include "TreeTestRecords.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "ui/controls/TreeCtrlEx.h"
#include "ui/controls/TreeImageList.h"
#include "ui/controls/TreeItemValues.h"

#include <gtest/gtest.h>

#include <wx/dnd.h>
#include <wx/imaglist.h>

#include <algorithm>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

namespace
{
// A tree whose drag loop and item deletions the test scripts.
class CScriptedTree : public CTreeCtrlEx
{
public:
    // Takes the place of the modal drag loop, which would wait for a mouse. It notes the offered
    // formats and answers at once with the result the test has chosen.
    DROPEFFECT RunDrag(COleDataSource& source) override
    {
        ++drags;
        dragFormats = source.GetFormats();
        return dragResult;
    }
    // Reports failure for the one refused item without touching the tree. While refusedItem is
    // unset it equals no real item, so deletions go through to the base class.
    bool DeleteTreeItem(const wxTreeItemId& item) override
    {
        return item != refusedItem && CTreeCtrlEx::DeleteTreeItem(item);
    }

    DROPEFFECT dragResult = DROPEFFECT_NONE;
    int drags = 0;
    std::vector<CLIPFORMAT> dragFormats;
    wxTreeItemId refusedItem;
};

// Keeps the flag of each commit, so a test can tell both how often the form was committed and how.
class CCommittingProjectView : public CFakeProjectTreeView
{
public:
    void CommitFormToEntry(int flag) override { commits.push_back(flag); }
    std::vector<int> commits;
};

// The drag state lives in globals shared by all trees, so anything a test leaves there would leak
// into the next. It is therefore reset both before and after each test.
void ResetDragState()
{
    DraggedEntry = nullptr;
    DragSourceWindow = nullptr;
    DropTargetTree = nullptr;
    DropInProgress = 0;
}

class TreeCtrlExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetDragState();
        m_tree = new CScriptedTree; // owned by the main window once created
        ASSERT_TRUE(m_tree->Create(MainWindow(), wxID_ANY, wxPoint(0, 0), wxSize(200, 300)));
        // The records form a small project: the root holds A and B, and A holds A1.
        m_pRoot = m_document.MakeTestRoot();
        m_pA = m_pRoot->Add(L"A");
        m_pA1 = m_pA->Add(L"A1");
        m_pB = m_pRoot->Add(L"B");
        // Cleared once the records are built, so that a modified document later on can only be the
        // work of the test.
        m_document.SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        // The main window outlives the test, so the tree has to be destroyed here or it would
        // remain as its child.
        m_tree->Destroy();
        ResetDragState();
    }

    // The project as the tree shows it, expanded to the depth the record asks for.
    wxTreeItemId InsertProject(int expand)
    {
        // With 0 the project gets just a placeholder below it; with 1 its records down to A1 are
        // in the tree.
        m_pRoot->InsertIntoTree(m_tree->GetTreeControl(), nullptr, expand);
        return FirstChildOf(*m_tree, wxTreeItemId());
    }
    // The children's texts, a placeholder as "-".
    Texts ChildTexts(const wxTreeItemId& item) const
    {
        Texts texts;
        for (wxTreeItemId child = FirstChildOf(*m_tree, item); child.IsOk(); child = m_tree->GetNextSibling(child))
        {
            // Both conditions are needed. Items that a test appends by hand have a text but no
            // record, and they must show up as "Child2" and not as "-".
            const bool placeholder = GetItemValue(*m_tree, child) == 0 && m_tree->GetItemText(child).empty();
            texts.push_back(placeholder ? "-" : m_tree->GetItemText(child).utf8_string());
        }
        return texts;
    }
    // The middle of the item's label, for drops and drag-over calls. The item has to be visible,
    // as a hidden one has no rectangle to aim at.
    wxPoint PointOnLabel(const wxTreeItemId& item)
    {
        wxRect label;
        EXPECT_TRUE(m_tree->IsItemVisible(item));
        EXPECT_TRUE(m_tree->GetBoundingRect(item, label, true));
        return wxPoint(label.x + label.width / 2, label.y + label.height / 2);
    }
    // Sends the toolkit's begin-drag event for the selected item, so a test has to select one
    // first. The event is handled before the call returns, and the results can be checked right
    // after it.
    void BeginDrag()
    {
        wxTreeEvent event(wxEVT_TREE_BEGIN_DRAG, m_tree, m_tree->GetSelection());
        m_tree->GetEventHandler()->ProcessEvent(event);
    }

    CTreeTestDocument m_document;
    CTreeTestRecord* m_pRoot = nullptr;
    CTreeTestRecord* m_pA = nullptr;
    CTreeTestRecord* m_pA1 = nullptr;
    CTreeTestRecord* m_pB = nullptr;
    CScriptedTree* m_tree = nullptr;
    COleDataObject m_data;
};
} // namespace

TEST_F(TreeCtrlExTest, CreationAddsTheTreeStylesAndARefusingDropTarget)
{
    EXPECT_TRUE(m_tree->HasFlag(wxTR_HAS_BUTTONS));
    EXPECT_TRUE(m_tree->HasFlag(wxTR_LINES_AT_ROOT));
    EXPECT_TRUE(m_tree->HasFlag(wxTR_HIDE_ROOT));
    EXPECT_FALSE(m_tree->HasFlag(wxTR_NO_LINES));
    ASSERT_NE(m_tree->GetDropTarget(), nullptr);
    // The native target turns everything down, even though the tree's own OnDragOver, called
    // directly in the tests below, does offer moves and copies.
    EXPECT_EQ(m_tree->GetDropTarget()->OnDragOver(10, 10, wxDragMove), wxDragNone);
    EXPECT_EQ(m_tree->GetImageList(), nullptr);
}

TEST_F(TreeCtrlExTest, ATreeCreatedOnceTheTreeImagesAreLoadedShowsThem)
{
    wxImageList images(16, 16);
    g_pTreeImageList = &images;
    auto* pTree = new CTreeCtrlEx;
    const bool created = pTree->Create(MainWindow(), wxID_ANY);
    // Reset before the assertion, which may leave the test: the global would then point to a list
    // that no longer exists.
    g_pTreeImageList = nullptr;
    ASSERT_TRUE(created);
    EXPECT_EQ(pTree->GetImageList(), &images);
    // The tree holds the address of the local image list, so it has to go before the list does.
    pTree->Destroy();
}

// The globals would otherwise keep pointing to a window that is gone, and the next drag would
// compare or use it.
TEST_F(TreeCtrlExTest, ADestroyedTreeLeavesTheDragState)
{
    auto* pTree = new CTreeCtrlEx;
    ASSERT_TRUE(pTree->Create(MainWindow(), wxID_ANY));
    DragSourceWindow = pTree->GetTreeControl();
    DropTargetTree = pTree->GetTreeControl();
    pTree->Destroy();
    EXPECT_EQ(DragSourceWindow, nullptr);
    EXPECT_EQ(DropTargetTree, nullptr);
}

TEST_F(TreeCtrlExTest, CreationWithoutParentFails)
{
    CTreeCtrlEx tree;
    EXPECT_FALSE(tree.Create(nullptr, wxID_ANY));
}

// Collapsing swaps the children for one placeholder, which keeps the item expandable. Expanding
// swaps it back for the records, so repeated rounds neither double the children nor leave the
// placeholder among them.
TEST_F(TreeCtrlExTest, CollapseLeavesOnePlaceholderAndExpandInsertsTheChildrenOnce)
{
    const wxTreeItemId project = InsertProject(0);
    EXPECT_EQ(ChildTexts(project), (Texts{"-"}));
    m_tree->Expand(project);
    EXPECT_EQ(ChildTexts(project), (Texts{"A", "B"}));
    m_tree->Collapse(project);
    EXPECT_EQ(ChildTexts(project), (Texts{"-"}));
    m_tree->Expand(project);
    EXPECT_EQ(ChildTexts(project), (Texts{"A", "B"}));
    // Looked up after the last expansion, because collapsing deletes the child items and earlier
    // ids would no longer be valid.
    const wxTreeItemId a = m_tree->FindEntryItem(m_pA);
    EXPECT_EQ(ChildTexts(a), (Texts{"-"}));
}

TEST_F(TreeCtrlExTest, ExpandParentFillsTheAncestorsOfARecordNotYetInTheTree)
{
    InsertProject(0);
    ASSERT_FALSE(m_tree->FindEntryItem(m_pA1).IsOk());
    // A is not in the tree yet either. The project has to be filled first to give A an item, and
    // then A to give A1 one.
    m_tree->ExpandParent(m_pA1);
    const wxTreeItemId a1 = m_tree->FindEntryItem(m_pA1);
    ASSERT_TRUE(a1.IsOk());
    EXPECT_TRUE(m_tree->IsItemVisible(a1));
    EXPECT_EQ(ChildTexts(m_tree->FindEntryItem(m_pRoot)), (Texts{"A", "B"}));
    EXPECT_EQ(ChildTexts(m_tree->FindEntryItem(m_pA)), (Texts{"A1"}));
}

TEST_F(TreeCtrlExTest, FindEntryItemSearchesTheWholeTree)
{
    InsertProject(1);
    EXPECT_EQ(GetItemValue(*m_tree, m_tree->FindEntryItem(m_pA1)),
              reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(m_pA1)));
    EXPECT_EQ(GetItemValue(*m_tree, m_tree->FindEntryItem(m_pB)),
              reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(m_pB)));
    CTreeTestRecord stranger(L"fremd");
    EXPECT_FALSE(m_tree->FindEntryItem(&stranger).IsOk());
    // Null finds nothing, although a placeholder's value is 0 as well.
    EXPECT_FALSE(m_tree->FindEntryItem(nullptr).IsOk());
}

// Deletion stops at the first item that refuses: Child1 is gone, Child2 stays, and Child3 is not
// tried. That gives one message and no endless loop over the same child.
TEST_F(TreeCtrlExTest, AFailedDeletionIsReportedAndLeavesTheRemainingChildren)
{
    const wxTreeItemId parent = m_tree->AppendItem(TopLevelParent(*m_tree), wxT("Parent"));
    m_tree->AppendItem(parent, wxT("Child1"));
    m_tree->refusedItem = m_tree->AppendItem(parent, wxT("Child2"));
    m_tree->AppendItem(parent, wxT("Child3"));
    ScopedMessageBoxScript script;
    m_tree->DeleteAllChildren(parent);
    EXPECT_EQ(script.Shown(), (std::vector<CString>{L"Fehler beim Löschen eines Knotens."}));
    EXPECT_EQ(ChildTexts(parent), (Texts{"Child2", "Child3"}));
}

TEST_F(TreeCtrlExTest, GetLastItemWithoutStartFollowsTheFirstTopLevelItem)
{
    const wxTreeItemId first = m_tree->AppendItem(TopLevelParent(*m_tree), wxT("Erster"));
    const wxTreeItemId deepest = m_tree->AppendItem(first, wxT("Kind"));
    m_tree->AppendItem(TopLevelParent(*m_tree), wxT("Zweiter"));
    // The search goes down from the first top-level item, so the result is "Kind", although
    // "Zweiter" stands lower in the tree.
    EXPECT_EQ(m_tree->GetLastItem(wxTreeItemId()), deepest);
    EXPECT_EQ(m_tree->FindItemData(0, FALSE, wxTreeItemId()), deepest);
}

TEST_F(TreeCtrlExTest, DragOverNearAnEdgeAsksForScrolling)
{
    const int height = m_tree->GetClientSize().GetHeight();
    const struct
    {
        int y;
        int autoScroll;
    } cases[] = {{14, 1}, {15, 0}, {height - 15, 0}, {height - 14, -1}};
    for (const auto& c : cases)
    {
        m_tree->OnDragOver(&m_data, 0, wxPoint(150, c.y));
        EXPECT_EQ(m_tree->m_AutoScroll, c.autoScroll) << "y = " << c.y;
    }
}

TEST_F(TreeCtrlExTest, DragOverWithoutDataIsRefused)
{
    EXPECT_EQ(m_tree->OnDragOver(nullptr, MK_CONTROL, wxPoint(50, 50)), DROPEFFECT_NONE);
}

TEST_F(TreeCtrlExTest, DragOverARecordAsksWhetherItTakesTheData)
{
    const wxTreeItemId project = InsertProject(0);
    const wxPoint point = PointOnLabel(project);
    m_pRoot->canPaste = 0;
    // Ctrl asks for a copy, but the record's refusal comes first.
    EXPECT_EQ(m_tree->OnDragOver(&m_data, MK_CONTROL, point), DROPEFFECT_NONE);
    m_pRoot->canPaste = 1;
    EXPECT_EQ(m_tree->OnDragOver(&m_data, 0, point), DROPEFFECT_MOVE);
    EXPECT_EQ(m_tree->OnDragOver(&m_data, MK_CONTROL, point), DROPEFFECT_COPY);
}

TEST_F(TreeCtrlExTest, EnteringOffersAMoveAndLeavingEndsTheDrag)
{
    EXPECT_EQ(m_tree->OnDragEnter(), DROPEFFECT_MOVE);
    DragSourceWindow = m_tree->GetTreeControl();
    m_tree->OnDragLeave();
    EXPECT_EQ(DragSourceWindow, nullptr);
}

TEST_F(TreeCtrlExTest, ACopyDropPastesIntoTheRecordUnderThePoint)
{
    InsertProject(1);
    DragSourceWindow = m_tree->GetTreeControl();
    EXPECT_TRUE(m_tree->OnDrop(&m_data, DROPEFFECT_COPY, PointOnLabel(m_tree->FindEntryItem(m_pB))));
    // The second number is 0 for a copy; a move passes 1 in the same place.
    EXPECT_EQ(m_pB->pastes, (std::vector<std::pair<int, int>>{{DROPEFFECT_COPY, 0}}));
    EXPECT_EQ(DropTargetTree, m_tree->GetTreeControl());
    EXPECT_EQ(DragSourceWindow, nullptr);
}

TEST_F(TreeCtrlExTest, ADropBesideEveryItemFails)
{
    InsertProject(0);
    DragSourceWindow = m_tree->GetTreeControl();
    // The point lies in the tree's empty area below the single project item. The drop fails, yet
    // the drag is over and its source is cleared all the same.
    EXPECT_FALSE(m_tree->OnDrop(&m_data, DROPEFFECT_COPY, wxPoint(50, 280)));
    EXPECT_EQ(DragSourceWindow, nullptr);
    EXPECT_FALSE(m_tree->OnDrop(nullptr, DROPEFFECT_COPY, wxPoint(50, 5)));
}

// A record pasted into its own subtree would be deleted along with the original. Such a drop, and
// one onto the record itself, counts as handled and changes nothing: no paste, no deletion, and
// the dragged record stays set.
TEST_F(TreeCtrlExTest, MovingOntoADescendantMovesNothingAndAnswersTrue)
{
    InsertProject(1);
    DraggedEntry = m_pA;
    EXPECT_TRUE(m_tree->OnDrop(&m_data, DROPEFFECT_MOVE, PointOnLabel(m_tree->FindEntryItem(m_pA1))));
    EXPECT_TRUE(m_tree->MoveDraggedEntry(&m_data, DROPEFFECT_MOVE, m_pA, &m_document));
    EXPECT_EQ(m_pRoot->m_Folders->GetSize(), 2);
    EXPECT_TRUE(m_pA1->pastes.empty());
    EXPECT_TRUE(m_pA->pastes.empty());
    EXPECT_EQ(DraggedEntry, m_pA);
    EXPECT_EQ(DropInProgress, 0);
}

// The order protects the data: the original goes only once its copy is in place. Afterwards the
// root has B alone, B has the pasted record, and the drag state is cleared.
TEST_F(TreeCtrlExTest, AMovePastesFirstThenDeletesTheOriginal)
{
    CRecordingView view(&m_document);
    DraggedEntry = m_pA;
    DragSourceWindow = m_tree->GetTreeControl();
    EXPECT_TRUE(m_tree->MoveDraggedEntry(&m_data, DROPEFFECT_MOVE, m_pB, &m_document));
    EXPECT_EQ(m_pB->pastes, (std::vector<std::pair<int, int>>{{DROPEFFECT_MOVE, 1}}));
    ASSERT_EQ(m_pRoot->m_Folders->GetSize(), 1);
    EXPECT_EQ(m_pRoot->m_Folders->GetAt(0), m_pB);
    EXPECT_EQ(m_pB->m_Folders->GetSize(), 1);
    // The pointers are stale by now and must not be followed; IsValidPtr is asked only whether
    // such an object is still alive.
    EXPECT_FALSE(IsValidPtr(m_pA));
    EXPECT_FALSE(IsValidPtr(m_pA1));
    EXPECT_EQ(DraggedEntry, nullptr);
    EXPECT_EQ(DragSourceWindow, nullptr);
    EXPECT_EQ(DropInProgress, 0);
    EXPECT_TRUE(m_document.IsModified());
    std::vector<LPARAM> hints;
    for (const RecordedHint& hint : view.hints)
        hints.push_back(hint.hint);
    const auto moves = std::find(hints.begin(), hints.end(), 11);
    ASSERT_NE(moves, hints.end());
    // Searches from the hint 11 onwards, so a deletion reported only before it would not be found
    // and the test would fail.
    EXPECT_NE(std::find(moves, hints.end(), kHintEntryDeleted), hints.end());
    // The view is a local while the document belongs to the fixture and lives longer, so the view
    // is taken off its list.
    m_document.RemoveView(&view);
}

// With the paste refused nothing may be lost: both records stay in place, the document counts as
// unmodified, and the dragged record is kept.
TEST_F(TreeCtrlExTest, AFailedPasteKeepsTheOriginal)
{
    m_pB->pasteSucceeds = 0;
    DraggedEntry = m_pA;
    EXPECT_FALSE(m_tree->MoveDraggedEntry(&m_data, DROPEFFECT_MOVE, m_pB, &m_document));
    ASSERT_EQ(m_pRoot->m_Folders->GetSize(), 2);
    EXPECT_EQ(m_pRoot->m_Folders->GetAt(0), m_pA);
    EXPECT_TRUE(IsValidPtr(m_pA1));
    EXPECT_EQ(DraggedEntry, m_pA);
    EXPECT_EQ(DropInProgress, 0);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(TreeCtrlExTest, AMoveWithoutDraggedRecordOrWithoutDocument)
{
    DragSourceWindow = m_tree->GetTreeControl();
    // Without a dragged record there is nothing to move; that counts as success and ends the drag.
    // A missing document or missing data is a failure, and no paste is tried.
    EXPECT_TRUE(m_tree->MoveDraggedEntry(&m_data, DROPEFFECT_MOVE, m_pB, &m_document));
    EXPECT_EQ(DragSourceWindow, nullptr);
    DraggedEntry = m_pA;
    EXPECT_FALSE(m_tree->MoveDraggedEntry(&m_data, DROPEFFECT_MOVE, m_pB, nullptr));
    EXPECT_FALSE(m_tree->MoveDraggedEntry(nullptr, DROPEFFECT_MOVE, m_pB, &m_document));
    EXPECT_TRUE(m_pB->pastes.empty());
}

TEST_F(TreeCtrlExTest, ADragCommitsTheFormAndOffersTheRecordsData)
{
    CWalkShell shell;
    CCommittingProjectView view;
    shell.activeView = &view;
    InsertProject(1);
    m_tree->SelectItem(m_tree->FindEntryItem(m_pA));
    m_tree->dragResult = DROPEFFECT_COPY;
    const int counter = m_document.GetIdCounter();
    BeginDrag();
    EXPECT_EQ(m_tree->drags, 1);
    EXPECT_EQ(m_tree->dragFormats, (std::vector<CLIPFORMAT>{static_cast<CLIPFORMAT>(CTreeTestRecord::Format())}));
    EXPECT_EQ(view.commits, (std::vector<int>{0}));
    EXPECT_EQ(DraggedEntry, m_pA);
    EXPECT_EQ(DragSourceWindow, m_tree->GetTreeControl());
    // A drag that ends as a copy raises the document's id counter by one; the next test shows that
    // a move leaves it alone.
    EXPECT_EQ(m_document.GetIdCounter(), counter + 1);
    EXPECT_EQ(m_tree->m_AutoScroll, 0);
}

TEST_F(TreeCtrlExTest, AMovingDragLeavesTheIdCounter)
{
    InsertProject(1);
    m_tree->SelectItem(m_tree->FindEntryItem(m_pA));
    m_tree->dragResult = DROPEFFECT_MOVE;
    const int counter = m_document.GetIdCounter();
    BeginDrag();
    EXPECT_EQ(m_document.GetIdCounter(), counter);
}

// The two refusals strike at different points. Switched off, the drag ends before the record is
// noted. A record that refuses has already been noted as dragged, but no source window is set and
// the drag loop does not start.
TEST_F(TreeCtrlExTest, NoDragWhenSwitchedOffOrRefusedByTheRecord)
{
    InsertProject(1);
    m_tree->SelectItem(m_tree->FindEntryItem(m_pA));
    m_tree->SetDragEnabled(0);
    BeginDrag();
    EXPECT_EQ(DraggedEntry, nullptr);
    m_tree->SetDragEnabled(1);
    m_pA->canDrag = 0;
    BeginDrag();
    EXPECT_EQ(DraggedEntry, m_pA);
    EXPECT_EQ(DragSourceWindow, nullptr);
    EXPECT_EQ(m_tree->drags, 0);
}

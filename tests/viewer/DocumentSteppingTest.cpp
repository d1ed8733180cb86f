/*
 * Checks stepping from one document to the next or previous one in a project tree held in memory.
 * Step() hands StepDocument the tree, a start entry and a direction, and the selected entry comes
 * back through a callback. Folders are passed over, and follow pages count as stops of their own.
 */
#include "viewer/DocumentStepping.h"

#include "documents/Dokumentendatei.h"
#include "model/ProjectTreeView.h"
#include "../model/FakeTreeControl.h"

#include <gtest/gtest.h>


namespace
{
// The in-memory tree control as the project tree view shows it.
class CFakeTree : public CFakeTreeControl, public IProjectTreeView
{
public:
    HTREEITEM Add(HTREEITEM hParent, CObject* pData) { return InsertLastChild(hParent, CString(), 0, 0, pData); }

    CTreeEntry* GetCurrentEntry() override { return nullptr; }
    // One object plays both roles, so the view's lookups and the control's items belong to the
    // same tree.
    ITreeControl* GetTreeControl() override { return this; }
    HTREEITEM FindItemOfEntry(CTreeEntry* pEntry) override { return FindItemOfData(GetRootItem(), pEntry); }
    void CollapseItem(HTREEITEM hItem) override { Collapse(hItem); }
    void CommitFormToEntry(int) override {}

private:
    // Depth first: an item, then its children, then its next sibling. A null item ends the loop at
    // once, so leaves and an empty tree need no case of their own.
    HTREEITEM FindItemOfData(HTREEITEM hItem, CObject* pData)
    {
        for (; hItem != nullptr; hItem = GetNextSibling(hItem))
        {
            if (GetItemData(hItem) == pData)
                return hItem;
            if (HTREEITEM hFound = FindItemOfData(GetFirstChild(hItem), pData))
                return hFound;
        }
        return nullptr;
    }
};

// Folder A (open) with documents 1 (with one follow page, closed) and 2; folder B (open)
// with document 3.
class DocumentSteppingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hA = tree.Add(nullptr, &folderA);
        h1 = tree.Add(hA, &doc1);
        hPage = tree.Add(h1, &page);
        tree.Add(hA, &doc2);
        hB = tree.Add(nullptr, &folderB);
        tree.Add(hB, &doc3);
        // Document 1 is left closed; the forward test needs that to see the step open it.
        tree.Expand(hA);
        tree.Expand(hB);
    }
    CTreeEntry* Step(CTreeEntry* pStart, int direction)
    {
        CTreeEntry* pSelected = nullptr;
        const int nResult = StepDocument(&tree, pStart, direction, [&](CTreeEntry* p) { pSelected = p; });
        // The answer must be 1 exactly when the callback was given an entry.
        EXPECT_EQ(nResult, pSelected != nullptr ? 1 : 0);
        return pSelected;
    }

    CFakeTree tree;
    CTreeEntry folderA, folderB;
    CDokumentendatei doc1, page, doc2, doc3;
    HTREEITEM hA = nullptr, h1 = nullptr, hPage = nullptr, hB = nullptr;
};

TEST_F(DocumentSteppingTest, ForwardOpensTheDocumentSoItsFollowPageComesNext)
{
    EXPECT_EQ(Step(&doc1, +1), &page);
    EXPECT_TRUE(tree.IsExpanded(h1));
    EXPECT_EQ(Step(&page, +1), &doc2);
}

TEST_F(DocumentSteppingTest, ForwardPassesFolderItemsAndEndsAfterTheLastDocument)
{
    EXPECT_EQ(Step(&doc2, +1), &doc3);
    EXPECT_EQ(Step(&doc3, +1), nullptr);
    EXPECT_EQ(Step(&folderA, +1), &doc1);
}

TEST_F(DocumentSteppingTest, BackwardReachesTheDeepestLastChildOfTheDocumentAbove)
{
    // Document 1 is still closed here, yet its page is reached.
    EXPECT_EQ(Step(&doc2, -1), &page);
    EXPECT_EQ(Step(&doc3, -1), &doc2);
    // Only folder A lies above document 1, and a folder is no answer.
    EXPECT_EQ(Step(&doc1, -1), nullptr);
}

TEST_F(DocumentSteppingTest, NoViewNoStartOrNoItemAnswersZero)
{
    CTreeEntry stranger;
    EXPECT_EQ(StepDocument(nullptr, &doc1, +1, [](CTreeEntry*) {}), 0);
    EXPECT_EQ(StepDocument(&tree, nullptr, +1, [](CTreeEntry*) {}), 0);
    // The entry was not added to the tree, so FindItemOfEntry gives null for it.
    EXPECT_EQ(Step(&stranger, +1), nullptr);
}
} // namespace

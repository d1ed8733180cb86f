#include "viewer/DocumentStepping.h"

#include "documents/Dokumentendatei.h"
#include "model/ProjectTreeView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

struct TreeItemHandle
{
    CObject* pData = nullptr;
    TreeItemHandle* pParent = nullptr;
    std::vector<TreeItemHandle*> children;
    bool bExpanded = false;
};

namespace
{
// A tree in memory with the order and expansion a tree control shows.
class CFakeTree : public ITreeControl, public IProjectTreeView
{
public:
    HTREEITEM Add(HTREEITEM hParent, CObject* pData)
    {
        m_Items.push_back(std::make_unique<TreeItemHandle>());
        HTREEITEM hItem = m_Items.back().get();
        hItem->pData = pData;
        hItem->pParent = hParent;
        (hParent != nullptr ? hParent->children : m_Top).push_back(hItem);
        return hItem;
    }

    HTREEITEM InsertLastChild(HTREEITEM hParent, const CString&, int, int, CObject* pData) override
    {
        return Add(hParent, pData);
    }
    HTREEITEM GetFirstChild(HTREEITEM hItem) const override
    {
        const auto& list = hItem != nullptr ? hItem->children : m_Top;
        return list.empty() ? nullptr : list.front();
    }
    HTREEITEM GetNextSibling(HTREEITEM hItem) const override
    {
        const auto& list = hItem->pParent != nullptr ? hItem->pParent->children : m_Top;
        for (size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i] == hItem)
                return list[i + 1];
        return nullptr;
    }
    HTREEITEM GetRootItem() const override { return m_Top.empty() ? nullptr : m_Top.front(); }
    CObject* GetItemData(HTREEITEM hItem) const override { return hItem->pData; }
    BOOL IsExpanded(HTREEITEM hItem) const override { return hItem->bExpanded; }
    void Expand(HTREEITEM hItem) override { hItem->bExpanded = true; }
    void Collapse(HTREEITEM hItem) override { hItem->bExpanded = false; }
    void DeleteItem(HTREEITEM) override {}

    CTreeEntry* GetCurrentEntry() override { return nullptr; }
    ITreeControl* GetTreeControl() override { return this; }
    HTREEITEM FindItemOfEntry(CTreeEntry* pEntry) override
    {
        for (const auto& pItem : m_Items)
            if (pItem->pData == pEntry)
                return pItem.get();
        return nullptr;
    }
    void CollapseItem(HTREEITEM hItem) override { Collapse(hItem); }
    void CommitFormToEntry(int) override {}

private:
    std::vector<std::unique_ptr<TreeItemHandle>> m_Items;
    std::vector<HTREEITEM> m_Top;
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
        tree.Expand(hA);
        tree.Expand(hB);
    }
    CTreeEntry* Step(CTreeEntry* pStart, int direction)
    {
        CTreeEntry* pSelected = nullptr;
        const int nResult = StepDocument(&tree, pStart, direction, [&](CTreeEntry* p) { pSelected = p; });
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
    EXPECT_EQ(Step(&doc2, -1), &page);
    EXPECT_EQ(Step(&doc3, -1), &doc2);
    EXPECT_EQ(Step(&doc1, -1), nullptr);
}

TEST_F(DocumentSteppingTest, NoViewNoStartOrNoItemAnswersZero)
{
    CTreeEntry stranger;
    EXPECT_EQ(StepDocument(nullptr, &doc1, +1, [](CTreeEntry*) {}), 0);
    EXPECT_EQ(StepDocument(&tree, nullptr, +1, [](CTreeEntry*) {}), 0);
    EXPECT_EQ(Step(&stranger, +1), nullptr);
}
} // namespace

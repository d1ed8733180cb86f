/*
 * Checks how records become items of a tree control and how the items follow the records, with a
 * fake control whose item tree can be inspected directly. Insertion either puts in the whole
 * visible subtree or leaves a placeholder that stands for the children until they are needed. The
 * remaining tests cover refreshing a top-level item, inserting a whole array, and finding the
 * visible record before a given child.
 */
#include "FakeTreeControl.h"
#include "TestFolder.h"

#include "../foundation/system/CStringPrinter.h"

#include <gtest/gtest.h>

namespace
{
using Item = CFakeTreeControl::Item;

// A record that counts the calls of its insertion hook.
class CHookedFolder : public CTestFolder
{
public:
    using CTestFolder::CTestFolder;
    void OnBeforeTreeInsert(ITreeControl*, HTREEITEM, int) override { ++beforeInsertCalls; }
    int beforeInsertCalls = 0;
};
} // namespace

TEST(TreeItems, InsertIntoTreeWithoutTreeDoesNothing)
{
    CHookedFolder folder(L"f");
    folder.InsertIntoTree(nullptr, nullptr, 1);
    // The hook receives the tree control, so it must not be called when there is none.
    EXPECT_EQ(folder.beforeInsertCalls, 0);
}

TEST(TreeItems, ExpandedInsertionPutsTheWholeVisibleSubtreeIn)
{
    CFakeTreeControl tree;
    CHookedFolder root(L"Projekt");
    CTestFolder* a = root.AddChild(L"a");
    // The 0 makes the record invisible.
    root.AddChild(L"hidden", 0);
    a->AddChild(L"a1");
    root.InsertIntoTree(&tree, nullptr, 1);

    EXPECT_EQ(root.beforeInsertCalls, 1);
    ASSERT_EQ(tree.Root().children.size(), 1u);
    const Item& rootItem = *tree.Root().children[0];
    EXPECT_EQ(rootItem.text, CString(L"Projekt"));
    EXPECT_EQ(rootItem.image, 3);
    EXPECT_EQ(rootItem.selectedImage, 3);
    // The item carries a pointer to its record, which is the link back from the control to the
    // model.
    EXPECT_EQ(rootItem.data, &root);
    EXPECT_TRUE(rootItem.expanded);
    ASSERT_EQ(rootItem.children.size(), 1u); // the hidden record is left out
    const Item& aItem = *rootItem.children[0];
    EXPECT_EQ(aItem.data, a);
    EXPECT_TRUE(aItem.expanded);
    ASSERT_EQ(aItem.children.size(), 1u);
    EXPECT_EQ(aItem.children[0]->text, CString(L"a1"));
}

TEST(TreeItems, CollapsedInsertionGivesAPlaceholderToRecordsWithChildren)
{
    CFakeTreeControl tree;
    CTestFolder root(L"Projekt");
    // AddChild returns the new child, so "a1" ends up below "a" and not below root.
    root.AddChild(L"a")->AddChild(L"a1");
    root.AddChild(L"leaf");
    root.InsertIntoTree(&tree, nullptr, 0);

    const Item& rootItem = *tree.Root().children[0];
    EXPECT_FALSE(rootItem.expanded);
    // One placeholder is enough for any number of children: root has two here. It only makes the
    // item expandable.
    ASSERT_EQ(rootItem.children.size(), 1u);
    const Item& placeholder = *rootItem.children[0];
    EXPECT_EQ(placeholder.text, CString());
    // The null data tells a placeholder from an item that belongs to a record, so code that reads
    // item data must expect null.
    EXPECT_EQ(placeholder.data, nullptr);

    // A leaf gets no placeholder.
    CFakeTreeControl leafTree;
    CTestFolder leaf(L"leaf");
    leaf.InsertIntoTree(&leafTree, nullptr, 0);
    EXPECT_TRUE(leafTree.Root().children[0]->children.empty());
}

TEST(TreeItems, AddPlaceholderChildItemLeavesAnItemWithChildrenAlone)
{
    CFakeTreeControl tree;
    HTREEITEM item = tree.InsertLastChild(nullptr, L"item", 0, 0, nullptr);
    // Expanded beforehand to show that adding the placeholder collapses the item again.
    tree.Expand(item);
    CTreeEntry::AddPlaceholderChildItem(&tree, item);
    EXPECT_FALSE(tree.IsExpanded(item));
    ASSERT_NE(tree.GetFirstChild(item), nullptr);
    tree.Expand(item);
    // The item already has a child from the first call, so this one neither adds a second nor
    // collapses it.
    CTreeEntry::AddPlaceholderChildItem(&tree, item);
    EXPECT_TRUE(tree.IsExpanded(item));
    EXPECT_EQ(CFakeTreeControl::ItemOf(item)->children.size(), 1u);
    // A null tree is accepted and ignored.
    CTreeEntry::AddPlaceholderChildItem(nullptr, item);
}

TEST(TreeItems, RefreshTreeItemFillsTheRecordsTopLevelItemAnew)
{
    CFakeTreeControl tree;
    CTestFolder other(L"other");
    CTestFolder root(L"Projekt");
    other.InsertIntoTree(&tree, nullptr, 0);
    // Root has no children at this point, so its item gets no placeholder, and the refresh has to
    // work from an item without any children.
    root.InsertIntoTree(&tree, nullptr, 0); // no children yet
    root.AddChild(L"a");
    root.AddChild(L"b");
    // The record's item is the second at the top level. The checks below show that its children
    // are filled in and it is expanded, while the item of "other" stays untouched.
    root.RefreshTreeItem(&tree);

    const Item& rootItem = *tree.Root().children[1];
    ASSERT_EQ(rootItem.children.size(), 2u);
    EXPECT_EQ(rootItem.children[0]->text, CString(L"a"));
    EXPECT_EQ(rootItem.children[1]->text, CString(L"b"));
    EXPECT_TRUE(rootItem.expanded);
    EXPECT_TRUE(tree.Root().children[0]->children.empty());

    // A record without a top-level item changes nothing.
    CTestFolder stranger(L"stranger");
    stranger.AddChild(L"x");
    stranger.RefreshTreeItem(&tree);
    EXPECT_EQ(tree.Root().children.size(), 2u);
}

TEST(TreeItems, InsertItemsOfArraySkipsNullsAndInvisibleRecords)
{
    CFakeTreeControl tree;
    CObArray array;
    CTestFolder visible(L"visible");
    CTestFolder invisible(L"invisible", 0);
    array.Add(nullptr);
    array.Add(&invisible);
    array.Add(&visible);
    CTreeEntry entry;
    // The array is passed in and need not belong to the record that is asked. The null parent item
    // puts the new items at the top level.
    entry.InsertItemsOfArray(&array, &tree, nullptr, 0);
    // A null array adds nothing, so the count below stays at 1.
    entry.InsertItemsOfArray(nullptr, &tree, nullptr, 0);
    ASSERT_EQ(tree.Root().children.size(), 1u);
    EXPECT_EQ(tree.Root().children[0]->data, &visible);
}

TEST(TreeItems, VisiblePredecessorOverSeveralArrays)
{
    CObArray first;
    CObArray second;
    CTestFolder a(L"a");
    CTestFolder hidden(L"hidden", 0);
    CTestFolder b(L"b");
    first.Add(&a);
    first.Add(&hidden);
    second.Add(&b);

    class CTwoArrays : public CTreeEntry
    {
    public:
        CTwoArrays(CObArray* one, CObArray* two) : m_one(one), m_two(two) {}
        // The search reports whether the child was in the array and keeps the last visible record
        // it passed in predecessor. That variable is carried into the second array, so the order
        // of the two calls defines which records come before which. Once the child is found, the
        // second array must not be searched, or it would overwrite the answer.
        CTreeEntry* GetVisiblePredecessor(CObject* pChild) override
        {
            CTreeEntry* predecessor = nullptr;
            if (!FindVisiblePredecessor(m_one, pChild, predecessor))
                FindVisiblePredecessor(m_two, pChild, predecessor);
            return predecessor;
        }

    private:
        CObArray* m_one;
        CObArray* m_two;
    };
    CTwoArrays container(&first, &second);
    EXPECT_EQ(container.GetVisiblePredecessor(&a), nullptr);
    // An invisible record can be asked about too; it is only left out as an answer.
    EXPECT_EQ(container.GetVisiblePredecessor(&hidden), &a);
    // The first array leaves a as predecessor, skips hidden and does not contain b. The second
    // finds b at once, so a remains the answer.
    EXPECT_EQ(container.GetVisiblePredecessor(&b), &a); // the hidden one does not count
}

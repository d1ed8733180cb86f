/*
 * Fills an in-memory tree control from a record's child list and reads the resulting items back
 * straight from the fake.
 */
#include "../foundation/system/CStringPrinter.h"
#include "FakeTreeControl.h"
#include "TestFolder.h"

#include "model/ChildEntriesInTree.h"

#include <gtest/gtest.h>

TEST(ChildEntriesInTree, InsertsTheVisibleRecordsInListOrder)
{
    CFakeTreeControl tree;
    CTestFolder parent(L"Eltern");
    parent.AddChild(L"a");
    // The 0 marks this record as hidden, so only a and b arrive and b moves up to index 1 among
    // the items.
    parent.AddChild(L"hidden", 0);
    // AddChild returns the new child, so b1 goes below b and not below the parent.
    parent.AddChild(L"b")->AddChild(L"b1");
    const HTREEITEM hParent = tree.InsertLastChild(nullptr, L"Eltern", 0, 0, &parent);

    InsertChildEntriesIntoTree(parent.m_children, &tree, hParent, 1);
    const auto& items = CFakeTreeControl::ItemOf(hParent)->children;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->text, CString(L"a"));
    EXPECT_EQ(items[1]->text, CString(L"b"));
    ASSERT_EQ(items[1]->children.size(), 1u);
    EXPECT_EQ(items[1]->children[0]->text, CString(L"b1"));
}

TEST(ChildEntriesInTree, InsertsNothingForANullList)
{
    CFakeTreeControl tree;
    InsertChildEntriesIntoTree(nullptr, &tree, nullptr, 1);
    EXPECT_TRUE(tree.Root().children.empty());
}

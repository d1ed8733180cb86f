/*
 * Checks the path names a tree record gives for itself: for each list above it the id of its note,
 * if it has one, and the list's type name, then the record's own id. Each test builds a small
 * record tree, asks one record and compares both the returned number and the filled array.
 */
#include "../foundation/system/CStringPrinter.h"
#include "ArchiveTestRecords.h"

#include "model/DataNote.h"
#include "model/TreeDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
std::vector<CString> Names(const CStringArray& names)
{
    std::vector<CString> all;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        all.push_back(names.GetAt(i));
    return all;
}

CTreeEntry* EntryAt(CObArray* pArray, INT_PTR index)
{
    return static_cast<CTreeEntry*>(pArray->GetAt(index));
}
} // namespace

TEST(TreeEntryPathNames, TwoLevelsDownGiveIdsAndTheTypeNamesOfTheLists)
{
    std::unique_ptr<CTestListRecord> root(NewGoldenTree());
    auto* sorted = static_cast<CTestSortRecord*>(EntryAt(root->m_children, 1));
    CTreeEntry* grandchild = EntryAt(sorted->m_sort, 0);
    CStringArray names;
    // The leftover entry is missing from the expected path, so the call has to empty the array
    // before it fills it.
    names.Add(L"alt");
    EXPECT_EQ(grandchild->GetPathNames(names), 1);
    EXPECT_EQ(Names(names), (std::vector<CString>{L"1", L"Liste", L"3", L"Sortiert", L"4"}));
}

TEST(TreeEntryPathNames, ARecordGetsItsNoteFromTheDocumentFirst)
{
    // Declared before root, so the document is destroyed after the records that point to it.
    CTreeDocument document;
    CTestListRecord root;
    root.SetDocument(&document);
    auto* child = new CTestListRecord; // owned by root
    root.AddChild(child);
    CStringArray names;
    EXPECT_EQ(child->GetPathNames(names), 1);
    // The parent is numbered before the child: root has id 1 and the child id 2.
    EXPECT_EQ(Names(names), (std::vector<CString>{L"1", L"Liste", L"2"}));
}

TEST(TreeEntryPathNames, AParentWithoutNoteStillLeadsToTheRecordsOwnPart)
{
    CTestListRecord root;
    root.AddChild(NewListRecord(8, 0));
    CStringArray names;
    EXPECT_EQ(root.GetPathNames(names), 0);
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(EntryAt(root.m_children, 0)->GetPathNames(names), 1);
    EXPECT_EQ(Names(names), (std::vector<CString>{L"Liste", L"8"}));
}

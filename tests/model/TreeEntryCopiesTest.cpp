/*
 * Checks how tree records are duplicated and compared. One test clones a single record, two copy a
 * record with everything below it into an existing target, and the last judges whether two records
 * hold the same content. The data comes mostly from a golden tree: a root with two children, the
 * second of which holds one grandchild in m_sort. After copying, the links to parent, array and
 * document are compared with the target's, not the source's.
 */
#include "../foundation/system/CStringPrinter.h"
#include "ArchiveTestRecords.h"

#include "model/DataNote.h"
#include "model/TreeDocument.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The static cast checks nothing at run time, so the element at this index must really be a
// CTreeEntry.
CTreeEntry* ChildAt(CObArray* pArray, INT_PTR index)
{
    return static_cast<CTreeEntry*>(pArray->GetAt(index));
}
} // namespace

TEST(TreeEntryCopies, ACloneOfAContainerHasItsFieldsAndNoteButNoLinks)
{
    // Declared before the tree so that it is destroyed after it; the root is bound to it.
    CTreeDocument document;
    std::unique_ptr<CTestListRecord> root(NewGoldenTree());
    root->SetDocument(&document);
    CTreeEntry* child = ChildAt(root->m_children, 1);
    // A fresh record answers 0 to IsNew, so the 1 found in the clone can only come from this call.
    child->SetNew(1);

    std::unique_ptr<CTreeEntry> clone(child->Clone());
    // The result is null unless the clone has the derived run-time class, so this also proves that
    // Clone does not build a bare base record.
    auto* sorted = DYNAMIC_DOWNCAST(CTestSortRecord, clone.get());
    ASSERT_NE(sorted, nullptr);
    EXPECT_EQ(sorted->m_Text, CString(L"Grüße"));
    EXPECT_EQ(sorted->m_Number, 3);
    ASSERT_NE(sorted->GetDataNote(), nullptr);
    EXPECT_EQ(sorted->GetDataNote()->GetId(), 3);
    // The source child holds a grandchild here; Clone leaves it out, whereas CopyContentFrom
    // brings it along.
    EXPECT_EQ(sorted->m_sort, nullptr);
    EXPECT_EQ(sorted->GetParent(), nullptr);
    EXPECT_EQ(sorted->GetParentArray(), nullptr);
    EXPECT_EQ(sorted->GetDocument(), nullptr);
    EXPECT_EQ(sorted->IsNew(), 1);
}

TEST(TreeEntryCopies, CopyContentFromBringsTheChildrenLinkedToTheTarget)
{
    CTreeDocument document;
    std::unique_ptr<CTestListRecord> source(NewGoldenTree());
    CTestListRecord target;
    // Only the target is bound; the source has no document, so the link found in the copied
    // children must come from the target.
    target.SetDocumentOnly(&document);

    EXPECT_EQ(target.CopyContentFrom(source.get()), 1);
    EXPECT_EQ(target.m_Number, 1);
    EXPECT_EQ(target.GetDataNote()->GetId(), 1);
    ASSERT_NE(target.m_children, nullptr);
    ASSERT_EQ(target.m_children->GetSize(), 2);
    for (INT_PTR i = 0; i < 2; ++i)
    {
        CTreeEntry* child = ChildAt(target.m_children, i);
        // Different addresses show that the children are new objects and not shared with the
        // source tree.
        EXPECT_NE(child, ChildAt(source->m_children, i));
        EXPECT_EQ(child->GetParent(), &target);
        EXPECT_EQ(child->GetParentArray(), target.m_children);
        EXPECT_EQ(child->GetDocumentLink(), &document);
    }
    auto* sorted = static_cast<CTestSortRecord*>(ChildAt(target.m_children, 1));
    ASSERT_EQ(sorted->m_sort->GetSize(), 1);
    EXPECT_EQ(ChildAt(sorted->m_sort, 0)->GetParent(), sorted);
    // Read before its parent was linked, the grandchild finds the document through it.
    EXPECT_EQ(ChildAt(sorted->m_sort, 0)->GetDocument(), &document);
    // The source keeps its own children.
    EXPECT_EQ(ChildAt(source->m_children, 0)->GetParent(), source.get());
}

TEST(TreeEntryCopies, CopyContentFromTakesTheSourcesNewFlagAndRefusesNull)
{
    std::unique_ptr<CTestListRecord> source(NewListRecord(5, 6));
    source->SetNew(1);
    CTestListRecord target;
    // A null source is refused before anything changes, so the new flag is still 0 afterwards.
    EXPECT_EQ(target.CopyContentFrom(nullptr), 0);
    EXPECT_EQ(target.IsNew(), 0);
    EXPECT_EQ(target.CopyContentFrom(source.get()), 1);
    EXPECT_EQ(target.IsNew(), 1);
}

TEST(TreeEntryCopies, IsSameContentComparesTheWholeImage)
{
    std::unique_ptr<CTestListRecord> root(NewGoldenTree());
    EXPECT_TRUE(CTreeEntry::IsSameContent(root.get(), root.get()));
    EXPECT_EQ(root->IsSameContentAs(root.get()), 1);
    EXPECT_FALSE(CTreeEntry::IsSameContent(root.get(), nullptr));
    EXPECT_FALSE(CTreeEntry::IsSameContent(nullptr, root.get()));
    EXPECT_EQ(root->IsSameContentAs(nullptr), 0);

    CTestListRecord copy;
    ASSERT_EQ(copy.CopyContentFrom(root.get()), 1);
    EXPECT_TRUE(CTreeEntry::IsSameContent(root.get(), &copy));
    // The copied number was 1, and this one differing field is enough to make the records unequal.
    copy.m_Number = 99;
    EXPECT_FALSE(CTreeEntry::IsSameContent(root.get(), &copy));
    EXPECT_EQ(root->IsSameContentAs(&copy), 0);

    // A change below the record counts too.
    CTestListRecord deepCopy;
    ASSERT_EQ(deepCopy.CopyContentFrom(root.get()), 1);
    auto* sorted = static_cast<CTestSortRecord*>(ChildAt(deepCopy.m_children, 1));
    // This text lies two levels below the compared record, so a comparison of the record's own
    // fields alone would miss it.
    static_cast<CTestListRecord*>(ChildAt(sorted->m_sort, 0))->m_Text = L"Gruss";
    EXPECT_FALSE(CTreeEntry::IsSameContent(root.get(), &deepCopy));
}

/*
 * Checks that PrepareNewChildEntry fills an empty optional with an insert scope whose record is
 * already bound to the parent's document and is linked at index 0 once the scope ends.
 */
#include "TestFolder.h"

#include "model/NewEntryScopes.h"
#include "model/TreeDocument.h"

#include <gtest/gtest.h>

TEST(NewEntryScopes, PrepareANewRecordBoundToTheParentsDocumentAtIndex0)
{
    CTreeDocument document;
    CTestFolder parent(L"Eltern");
    parent.AddChild(L"alt");
    parent.SetDocument(&document);
    document.SetModifiedFlag(FALSE);
    {
        // The end of this block destroys the optional and the scope in it; only then does "neu"
        // enter the array, ahead of "alt".
        std::optional<CTreeInsertScope<CTestFolder>> scope;
        PrepareNewChildEntry(scope, &parent, &parent.m_children);
        ASSERT_TRUE(scope.has_value());
        EXPECT_EQ(scope->GetAppend(), 0);
        EXPECT_EQ(scope->GetMark(), 0);
        EXPECT_EQ(scope->GetNotifyViews(), 1);
        EXPECT_EQ(scope->GetIndex(), 0);
        EXPECT_EQ(scope->GetNewEntry()->GetDocument(), &document);
        EXPECT_TRUE(document.IsModified());
        scope->GetNewEntry()->m_name = L"neu";
    }
    ASSERT_EQ(parent.m_children->GetSize(), 2);
    EXPECT_EQ(static_cast<CTestFolder*>(parent.m_children->GetAt(0))->m_name, CString(L"neu"));
    parent.SetDocument(nullptr);
}

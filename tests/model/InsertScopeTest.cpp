/*
 * Follows a CTreeInsertScope from its construction to its end. The constructor makes the record,
 * binds it to the parent's document and marks that document as modified; Commit, or the destructor
 * when nobody committed, links the record into the parent's array and sends the hints to the
 * views. Append, mark and notify settings therefore have to be set before Commit. A cancelled
 * scope, or one without a parent, deletes its record instead.
 */
#include "../foundation/system/CStringPrinter.h"
#include "RecordingView.h"
#include "WalkRecords.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/DataNote.h"
#include "model/TreeInsertScope.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
// A document with one view and a parent that already has one child, so that a record put first
// (index 0) can be told from one appended (index 1).
struct InsertFixture
{
    InsertFixture()
    {
        parent = document.MakeRoot(L"parent");
        existing = parent->AddFolder(L"existing");
        // Cleared after the tree is built, so that a set flag later on comes from the scope.
        document.SetModifiedFlag(FALSE);
    }

    std::vector<LPARAM> Hints() const
    {
        std::vector<LPARAM> hints;
        for (const RecordedHint& h : view.hints)
            hints.push_back(h.hint);
        return hints;
    }

    CWalkDocument document;
    // Declared after the document because it is built with its address; members are destroyed in
    // reverse order, so the view also goes first.
    CRecordingView view{&document};
    CWalkRecord* parent;
    CWalkRecord* existing;
};
} // namespace

TEST(TreeInsertScope, ABuiltRecordIsBoundNumberedAndTheDocumentModified)
{
    InsertFixture f;
    CTreeInsertScope<CWalkRecord> scope(f.parent, &f.parent->m_Folders);
    CWalkRecord* entry = scope.GetNewEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetDocumentLink(), &f.document);
    ASSERT_NE(entry->GetDataNote(), nullptr);
    // The fixture's two records were numbered before it, which leaves 3.
    EXPECT_EQ(entry->GetDataNote()->GetId(), 3);
    EXPECT_TRUE(f.document.IsModified());
    EXPECT_EQ(entry->hooks, std::vector<std::string>{"created"});
    EXPECT_TRUE(f.view.hints.empty());
    // Without this the destructor would link the record when the test ends.
    scope.SetCancelled(1);
}

TEST(TreeInsertScope, TheCommitLinksAndTellsTheViewsInOrder)
{
    struct Case
    {
        const char* name;
        int append;
        int mark;
        int notifyViews;
        int expectedIndex;
        std::vector<LPARAM> hints;
    };
    const Case cases[] = {
        {"defaults: first place", 0, 0, 1, 0, {kHintEntryAddedChild, kHintEntryModified}},
        {"appended behind a sibling", 1, 0, 1, 1, {kHintEntryAddedBehind, kHintEntryModified}},
        {"marked", 0, 1, 1, 0, {kHintEntryAddedChild, kHintEntryModified, kHintEntryMarked}},
        {"without insertion hints", 0, 0, 0, 0, {kHintEntryModified}},
    };
    for (const Case& c : cases)
    {
        InsertFixture f;
        CWalkRecord* entry = nullptr;
        {
            // The scope ends before the checks, so its destructor has run after Commit, and a
            // second round of hints would show up in the comparison.
            CTreeInsertScope<CWalkRecord> scope(f.parent, &f.parent->m_Folders);
            entry = scope.GetNewEntry();
            scope.SetAppend(c.append);
            scope.SetMark(c.mark);
            // A 0 holds back only the hint about the insertion; the one about the modification is
            // still sent.
            scope.SetNotifyViews(c.notifyViews);
            scope.Commit();
            EXPECT_EQ(scope.GetFinished(), 1) << c.name;
        }
        EXPECT_EQ(f.Hints(), c.hints) << c.name;
        EXPECT_EQ(entry->Position(), c.expectedIndex) << c.name;
        EXPECT_EQ(entry->GetParent(), f.parent) << c.name;
        EXPECT_EQ(entry->IsNew(), 1) << c.name;
        EXPECT_EQ(entry->hooks, (std::vector<std::string>{"created", "inserted"})) << c.name;
        EXPECT_EQ(f.document.current, entry) << c.name;
        if (c.mark)
        {
            // The mark hint comes last, after the record is linked and reported.
            EXPECT_EQ(f.view.hints.back().firstInteger, 1) << c.name;
            EXPECT_EQ(f.view.hints.back().entry, entry) << c.name;
        }
    }
}

TEST(TreeInsertScope, ACancelledScopeLinksNothingAndLeavesNoRecord)
{
    InsertFixture f;
    CWalkRecord* entry = nullptr;
    {
        CTreeInsertScope<CWalkRecord> scope(f.parent, &f.parent->m_Folders);
        entry = scope.GetNewEntry();
        scope.SetCancelled(1);
        // A Commit after the cancel links nothing, and the scope gives up its record before it
        // ends.
        scope.Commit();
        EXPECT_EQ(scope.GetNewEntry(), nullptr);
    }
    // The pointer dangles by now, so it is only looked up and never dereferenced.
    EXPECT_FALSE(IsValidPtr(entry));
    EXPECT_EQ(f.parent->m_Folders->GetSize(), 1);
    EXPECT_TRUE(f.view.hints.empty());
}

TEST(TreeInsertScope, AScopeLeftByAnExceptionCommitsItsRecord)
{
    InsertFixture f;
    CWalkRecord* entry = nullptr;
    try
    {
        CTreeInsertScope<CWalkRecord> scope(f.parent, &f.parent->m_Folders);
        entry = scope.GetNewEntry();
        // Unwinding runs the scope's destructor, which commits because the scope was neither
        // committed nor cancelled.
        throw std::runtime_error("command failed");
    }
    catch (const std::runtime_error&)
    {
    }
    ASSERT_TRUE(IsValidPtr(entry));
    EXPECT_EQ(entry->Position(), 0);
}

TEST(TreeInsertScope, ASecondCommitLinksNothingMore)
{
    InsertFixture f;
    CTreeInsertScope<CWalkRecord> scope(f.parent, &f.parent->m_Folders);
    scope.Commit();
    scope.Commit();
    // The existing child and the new one; linking twice would give 3.
    EXPECT_EQ(f.parent->m_Folders->GetSize(), 2);
}

// A record that cannot be linked would belong to nobody.
TEST(TreeInsertScope, WithoutParentTheRecordIsNotKept)
{
    CObArray* array = nullptr;
    CWalkRecord* entry = nullptr;
    {
        // With no parent there is no document to bind to either, and the array stays uncreated.
        CTreeInsertScope<CWalkRecord> scope(nullptr, &array);
        entry = scope.GetNewEntry();
        EXPECT_EQ(entry->GetDocumentLink(), nullptr);
    }
    EXPECT_FALSE(IsValidPtr(entry));
    EXPECT_EQ(array, nullptr);
}

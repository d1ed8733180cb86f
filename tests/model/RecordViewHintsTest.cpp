/*
 * Checks which views hear about a changed or marked record and what the hint tells them. A
 * recording view is attached to a document, one notification is sent, and the hints it collected
 * are compared with the record, its integers and the sender. The last test stands apart and covers
 * a scope guard that puts an integer back.
 */
#include "RecordingView.h"
#include "WalkRecords.h"

#include "model/RecordViewHints.h"
#include "model/RestoreSavedInt.h"

#include <gtest/gtest.h>

TEST(NotifyViewsModified, GoesToTheRecordsOwnDocumentOnly)
{
    CWalkDocument document;
    CRecordingView view(&document);
    CWalkRecord* root = document.MakeRoot();
    CWalkRecord* child = root->AddFolder(L"child");
    child->SetDocumentOnly(nullptr); // its document is now the one above it
    NotifyViewsModified(child);
    // The child's own document link is null, so no hint goes out, although the root above it
    // belongs to a document with a view.
    EXPECT_TRUE(view.hints.empty());
    NotifyViewsModified(root);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0].hint, kHintEntryModified);
    EXPECT_EQ(view.hints[0].entry, root);
    NotifyViewsModified(nullptr);
}

TEST(MarkInViews, SendsTheMarkToTheRootDocument)
{
    CWalkDocument top;
    CRecordingView view(&top);
    CWalkDocument sub;
    sub.SetParentDocument(&top);
    CWalkRecord record;
    record.SetDocument(&sub);
    // The record is bound to sub, which has no view; the hint reaches the view of top over the
    // parent document link.
    MarkInViews(&record, 1);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0].hint, kHintEntryMarked);
    EXPECT_EQ(view.hints[0].firstInteger, 1);
    EXPECT_EQ(view.hints[0].secondInteger, 0);
    EXPECT_EQ(view.hints[0].entry, &record);
    CWalkRecord unbound;
    MarkInViews(&unbound, 0);
    EXPECT_EQ(view.hints.size(), 1u);
}

TEST(NotifyViewsModifiedBy, NamesTheFormAsSenderAndBindsAnUnboundRecord)
{
    CWalkDocument document;
    CRecordingView form(&document);
    CRecordingView other(&document);
    CWalkRecord* shown = document.MakeRoot();
    CWalkRecord record;
    NotifyViewsModifiedBy(&record, &form, shown);
    // The unbound record is linked to the document of the form, so the hint has somewhere to go.
    EXPECT_EQ(record.GetDocumentLink(), &document);
    EXPECT_TRUE(form.hints.empty());
    ASSERT_EQ(other.hints.size(), 1u);
    EXPECT_EQ(other.hints[0].hint, kHintEntryModified);
    EXPECT_EQ(other.hints[0].sender, &form);
    EXPECT_EQ(other.hints[0].entry, &record);
}

TEST(NotifyViewsModifiedBy, WithoutFormAnUnboundRecordSendsNothing)
{
    CWalkDocument document;
    CRecordingView view(&document);
    CWalkRecord* shown = document.MakeRoot();
    CWalkRecord record;
    NotifyViewsModifiedBy(&record, nullptr, shown);
    EXPECT_EQ(record.GetDocumentLink(), nullptr);
    EXPECT_TRUE(view.hints.empty());
}

TEST(RestoreSavedInt, WritesTheSavedValueBackAtTheEndOfTheScope)
{
    int flag = 0;
    {
        // The guard must hold the 0 by value: with a reference to flag it would write the 1 back
        // onto itself.
        RestoreSavedInt restore(flag, &flag);
        flag = 1;
    }
    EXPECT_EQ(flag, 0);
}

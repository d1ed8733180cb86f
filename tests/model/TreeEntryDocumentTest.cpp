/*
 * Checks how a record finds its document and what passes between the two. A record uses its own
 * link first and otherwise climbs through its parents; from that document the chain of parent
 * documents leads to the root document, which the record caches. Binding also takes care of the
 * data note and its id, and keeps the document's id counter ahead of the ids in use. The later
 * tests call the record's hooks with and without a document, using a recording document to see
 * which arguments arrive.
 */
#include "RecordingView.h"
#include "TestFolder.h"

#include "model/DataNote.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryTestDoubles.h"

#include <gtest/gtest.h>

namespace
{
// A document that records what records forward to it.
class CHookDocument : public CTreeDocument
{
public:
    void SetCurrentEntry(CTreeEntry* pEntry) override { current = pEntry; }
    int OnEntryChanged(CTreeEntry* pEntry) override
    {
        changed = pEntry;
        // The default of 5 differs from the 1 that SetModified gives without a document, so a test
        // can tell where the answer came from.
        return changedAnswer;
    }
    // The opposite of the 1 that IsEditable gives without a document.
    int IsEntryEditable(CTreeEntry* /*pEntry*/) override { return 0; }
    int QueryHook(CTreeEntry* pEntry, CTreeEntry* pSource, int value) override
    {
        calls.push_back({pEntry, pSource, value});
        return 7;
    }
    void NoticeHook(CTreeEntry* pEntry, CTreeEntry* pSource, int value) override
    {
        calls.push_back({pEntry, pSource, value});
    }
    // Value and source arrive in a different order here than in the other two hooks; the call is
    // stored in the common order so that one list can hold all three kinds.
    void ValueHook(CTreeEntry* pEntry, int value, CTreeEntry* pSource) override
    {
        calls.push_back({pEntry, pSource, value});
    }
    void EditHook(CTreeEntry* pEntry, CObject* pSource) override
    {
        edited = pEntry;
        editSource = pSource;
    }

    struct Call
    {
        CTreeEntry* entry;
        CTreeEntry* source;
        int value;
        // Compares all three members, which lets a test compare the whole list of calls in one
        // expectation.
        bool operator==(const Call&) const = default;
    };
    CTreeEntry* current = nullptr;
    CTreeEntry* changed = nullptr;
    int changedAnswer = 5;
    CTreeEntry* edited = nullptr;
    CObject* editSource = nullptr;
    std::vector<Call> calls;
};
} // namespace

TEST(TreeEntryDocument, ARecordWithoutDocumentFindsItsGrandparentsDocument)
{
    CTreeDocument document;
    CTestFolder root;
    root.SetDocument(&document);
    CTestFolder* child = root.AddChild(L"child");
    CTestFolder* grandchild = child->AddChild(L"grandchild");
    // Both links are cleared so that the search has to climb two levels, past a parent that has no
    // link either.
    child->SetDocumentOnly(nullptr);
    grandchild->SetDocumentOnly(nullptr);
    EXPECT_EQ(grandchild->GetDocument(), &document);
    EXPECT_EQ(FindTreeDocument(grandchild), &document);
}

TEST(TreeEntryDocument, ARecordBoundToAnotherDocumentThanItsParentsUsesItsOwn)
{
    CTreeDocument parentDocument;
    CTreeDocument ownDocument;
    CTestFolder root;
    root.SetDocument(&parentDocument);
    CTestFolder* child = root.AddChild(L"child");
    // The parent's document is still reachable, but the record's own link comes first.
    child->SetDocument(&ownDocument);
    EXPECT_EQ(child->GetDocument(), &ownDocument);
    EXPECT_EQ(FindTreeDocument(child), &ownDocument);
}

TEST(TreeEntryDocument, ARecordWithNeitherHasNoDocument)
{
    CTestFolder root;
    CTestFolder* child = root.AddChild(L"child");
    EXPECT_EQ(child->GetDocument(), nullptr);
    EXPECT_EQ(child->GetRootDocument(), nullptr);
    EXPECT_EQ(FindTreeDocument(nullptr), nullptr);
}

TEST(TreeEntryDocument, SetDocumentTakesOnlyTreeDocumentsAndContainersPassItOn)
{
    CTreeDocument document;
    CTestFolder root;
    CTestFolder* child = root.AddChild(L"child");
    root.SetDocument(&document);
    EXPECT_EQ(child->GetDocumentLink(), &document);
    // The child was added before there was a document, and CheckDataNote creates no note without
    // one, so binding has to supply it.
    ASSERT_NE(child->GetDataNote(), nullptr);

    // A CDocument that is no CTreeDocument is not kept as a link: it clears the old one, in the
    // root and in the child below it.
    CDocument plain;
    root.SetDocument(&plain);
    EXPECT_EQ(root.GetDocumentLink(), nullptr);
    EXPECT_EQ(child->GetDocumentLink(), nullptr);
}

TEST(TreeEntryDocument, TheRootDocumentIsCachedUntilSetDocument)
{
    CTreeDocument top;
    CTreeDocument sub;
    sub.SetParentDocument(&top);
    CTreeEntry entry;
    entry.SetDocument(&sub);
    // This first query fills the cache that the next steps rely on.
    EXPECT_EQ(entry.GetRootDocument(), &top);

    CTreeDocument other;
    entry.SetDocumentOnly(&other);
    EXPECT_EQ(entry.GetRootDocument(), &top); // SetDocumentOnly leaves the cache
    // SetDocument drops the cached root; the new document has no parent and is therefore its own
    // root.
    entry.SetDocument(&other);
    EXPECT_EQ(entry.GetRootDocument(), &other);
}

TEST(TreeEntryDocument, TheRootDocumentStopsAtADocumentThatPointsToItself)
{
    CTreeDocument top;
    // A document that is its own parent counts as the end of the chain, otherwise the climb would
    // not finish.
    top.SetParentDocument(&top);
    CTreeDocument sub;
    sub.SetParentDocument(&top);
    CTreeEntry entry;
    entry.SetDocument(&sub);
    EXPECT_EQ(entry.GetRootDocument(), &top);
}

TEST(TreeEntryDocument, ALoopingDocumentChainEndsBeforeTheRepeat)
{
    CTreeDocument a;
    CTreeDocument b;
    CTreeDocument c;
    a.SetParentDocument(&b);
    b.SetParentDocument(&c);
    // The chain runs a, b, c and back to a. Starting at a, the climb stops at c because the next
    // step would reach a document it has already visited.
    c.SetParentDocument(&a);
    CTreeEntry entry;
    entry.SetDocument(&a);
    EXPECT_EQ(entry.GetRootDocument(), &c);
}

TEST(TreeEntryDocument, CheckDataNoteWithoutDocumentLeavesTheNoteNull)
{
    CTreeEntry entry;
    entry.CheckDataNote();
    EXPECT_EQ(entry.GetDataNote(), nullptr);
}

TEST(TreeEntryDocument, CheckDataNoteGivesTheNextIdAndThenOnlyRaisesTheCounter)
{
    MockTreeDocument document;
    CTreeEntry entry;
    // SetDocumentOnly creates no note, so the one found below is the work of CheckDataNote.
    entry.SetDocumentOnly(&document);
    entry.CheckDataNote();
    ASSERT_NE(entry.GetDataNote(), nullptr);
    EXPECT_EQ(entry.GetDataNote()->GetId(), 1);
    EXPECT_EQ(entry.GetDataNote()->GetObjectTyp(), CString(L"DataNote"));
    // A new note takes its id straight from the counter, without the check meant for ids that
    // already exist.
    EXPECT_EQ(document.m_CheckIdCalls, 0);

    CDataNote* note = entry.GetDataNote();
    entry.CheckDataNote();
    EXPECT_EQ(entry.GetDataNote(), note);
    EXPECT_EQ(note->GetId(), 1);
    // With a note present, its id is checked against the counter. Id 1 is already below the next
    // id 2, so the counter stays where it is.
    EXPECT_EQ(document.m_CheckIdCalls, 1);
    EXPECT_EQ(document.m_NextId, 2);
}

TEST(TreeEntryDocument, AKeptNoteRaisesTheCounterOfTheNewDocument)
{
    CTreeDocument document;
    CTreeEntry entry;
    auto* note = new CDataNote;
    note->SetId(40);
    entry.SetDataNote(note);
    entry.SetDocument(&document);
    EXPECT_EQ(entry.GetDataNote()->GetId(), 40);
    // The kept id 40 moves the counter to 41, so the next note cannot get an id that is already
    // taken.
    EXPECT_EQ(document.GetNextID(), 41);
}

TEST(TreeEntryDocument, SetDataNoteIdIfUnsetFillsOnlyMinusOne)
{
    CTreeEntry entry;
    entry.SetDataNoteIdIfUnset(3); // no note: nothing
    auto* note = new CDataNote;
    // The id -1 marks a note as having none yet; 3 replaces it, and the later 4 finds it already
    // set.
    note->SetId(-1);
    entry.SetDataNote(note);
    entry.SetDataNoteIdIfUnset(3);
    EXPECT_EQ(note->GetId(), 3);
    entry.SetDataNoteIdIfUnset(4);
    EXPECT_EQ(note->GetId(), 3);
}

TEST(TreeEntryDocument, TheHooksAnswerTheirValuesWithoutDocument)
{
    CTreeEntry entry;
    // Without a document each hook falls back to a fixed answer: changing and editing are allowed,
    // making current fails, and the record counts as busy.
    EXPECT_EQ(entry.SetModified(), 1);
    EXPECT_EQ(entry.MakeCurrent(), 0);
    EXPECT_EQ(entry.IsEditable(), 1);
    EXPECT_EQ(entry.AskDocument(3), 0);
    EXPECT_EQ(entry.GetBusy(), 1);
    // These four calls have no answer to check; they just have to return without a document to
    // turn to.
    entry.SetBusy(0);
    entry.TellDocument(1);
    entry.DocumentHook(1);
    entry.NotifyEdited(&entry);
    // SetModified above did not create a note, since there was no document to give an id.
    EXPECT_EQ(entry.GetDataNote(), nullptr);
}

TEST(TreeEntryDocument, TheHooksReachTheDocumentAbove)
{
    CHookDocument document;
    CTestFolder root;
    root.SetDocument(&document);
    CTestFolder* child = root.AddChild(L"child");
    // With its own link gone, the child can reach the document only through its parent.
    child->SetDocumentOnly(nullptr);
    child->SetDataNote(nullptr);

    EXPECT_EQ(child->SetModified(), 5);
    EXPECT_EQ(document.changed, child);
    EXPECT_NE(child->GetDataNote(), nullptr); // SetModified gives the record its note first
    EXPECT_EQ(child->MakeCurrent(), 1);
    EXPECT_EQ(document.current, child);
    EXPECT_EQ(child->IsEditable(), 0);
    EXPECT_EQ(child->AskDocument(9), 7);
    child->TellDocument(8);
    child->DocumentHook(0); // 0 is not passed on
    child->DocumentHook(6);
    // The record names itself as both entry and source. Three calls arrive for 9, 8 and 6, in that
    // order, although the hooks were called four times.
    EXPECT_EQ(document.calls,
              (std::vector<CHookDocument::Call>{{child, child, 9}, {child, child, 8}, {child, child, 6}}));
}

TEST(TreeEntryDocument, TheBusyFlagIsTheDocuments)
{
    CTreeDocument document;
    CTreeEntry entry;
    entry.SetDocument(&document);
    // With a document the answer is its own flag, here 0, and no longer the fixed 1.
    EXPECT_EQ(entry.GetBusy(), 0);
    entry.SetBusy(1);
    EXPECT_EQ(document.GetBusy(), 1);
    EXPECT_EQ(entry.GetBusy(), 1);
}

TEST(TreeEntryDocument, NotifyEditedTellsTheDocumentAndItsViews)
{
    CHookDocument document;
    CRecordingView view(&document);
    CTreeEntry entry;
    entry.SetDocument(&document);
    CTreeEntry source;

    // A null source ends the call early: the view gets no hint.
    entry.NotifyEdited(nullptr);
    EXPECT_TRUE(view.hints.empty());

    entry.NotifyEdited(&source);
    EXPECT_EQ(document.edited, &entry);
    EXPECT_EQ(document.editSource, &source);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0].hint, kHintEntryModified);
    EXPECT_EQ(view.hints[0].entry, &entry);
    // In MFC a null sender leaves no view out of the update, so the view in which the edit took
    // place is told as well.
    EXPECT_EQ(view.hints[0].sender, nullptr);
    EXPECT_TRUE(document.IsModified());
}

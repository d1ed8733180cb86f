/*
 * Checks how records are put into a parent's child array and taken out again, and who hears of it.
 * Linking sets parent, array and document and then runs the record's own hook; hints go to the
 * root document of the chain, whose views record them. Removing keeps the record alive, while
 * deleting runs a fixed series of steps and destroys it. The deletion tests let document and
 * record write into one shared log, so that the order across both can be compared. Position and
 * shared ancestors are read from the same links.
 */
#include "RecordingView.h"
#include "TestFolder.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/DataNote.h"
#include "model/TreeDocument.h"

#include <gtest/gtest.h>

namespace
{
// A document that records the calls a deletion makes, in order.
class CDeletionLogDocument : public CTreeDocument
{
public:
    // Unlike the two overrides below, this one does not pass the call on to the base class; it
    // keeps the arguments for the test.
    void DeleteLater(CTreeEntry* pEntry, CObArray* pParentArray, int count) override
    {
        log.push_back("DeleteLater");
        laterEntry = pEntry;
        laterArray = pParentArray;
        laterCount = count;
    }
    void UpdateDelete(CTreeEntry* pEntry, CView* pSender) override
    {
        // Logged before the base class runs, so that anything the base triggers appears behind it
        // in the log.
        log.push_back("UpdateDelete");
        CTreeDocument::UpdateDelete(pEntry, pSender);
    }
    void SetModifiedFlag(BOOL bModified) override
    {
        log.push_back("SetModifiedFlag");
        CTreeDocument::SetModifiedFlag(bModified);
    }

    std::vector<std::string> log;
    CTreeEntry* laterEntry = nullptr;
    CObArray* laterArray = nullptr;
    // Starts at a value no array size can have, so a call that passes 0 can be told from no call
    // at all.
    int laterCount = -1;
};

class CHookLogEntry : public CTreeEntry
{
public:
    // The log is held by reference and must outlive the record. Passing a document's log puts the
    // steps of both into one sequence.
    explicit CHookLogEntry(std::vector<std::string>& log) : m_log(log) {}
    void OnDeleted() override { m_log.push_back("OnDeleted"); }
    void OnRemoved() override { m_log.push_back("OnRemoved"); }
    void OnAttached() override { m_log.push_back("OnAttached"); }

private:
    std::vector<std::string>& m_log;
};
} // namespace

TEST(TreeEntryLinking, AttachAsChildCreatesTheArrayInTheParentsMember)
{
    CTestFolder parent;
    // There is no array until the first child comes; linking creates one and stores it in the
    // member that was passed in.
    ASSERT_EQ(parent.m_children, nullptr);
    auto* child = new CTestFolder(L"child");
    CTreeEntry::AttachAsChild(child, parent.m_children, &parent, 0);
    ASSERT_NE(parent.m_children, nullptr);
    EXPECT_EQ(parent.m_children->GetSize(), 1);
    EXPECT_EQ(parent.m_children->GetAt(0), child);
    EXPECT_EQ(child->GetParent(), &parent);
    EXPECT_EQ(child->GetParentArray(), parent.m_children);
}

TEST(TreeEntryLinking, AttachAsChildBindsToTheDocumentAboveAndRunsOnAttachedLast)
{
    CTreeDocument document;
    CTestFolder root;
    root.SetDocument(&document);
    CTestFolder* middle = root.AddChild(L"middle");
    // The middle folder has the document through its own link; unbind it so the
    // child must find the root's.
    middle->SetDocumentOnly(nullptr);
    std::vector<std::string> log;
    auto* child = new CHookLogEntry(log);
    CTreeEntry::AttachAsChild(child, middle->m_children, middle, 0);
    // The document found above the parent is stored as the child's own link, not just looked up on
    // demand.
    EXPECT_EQ(child->GetDocumentLink(), &document);
    ASSERT_NE(child->GetDataNote(), nullptr);
    // The hook ran once, and neither of the two removal hooks ran with it.
    EXPECT_EQ(log, std::vector<std::string>{"OnAttached"});
}

// Linking tells only the root document of the chain, with hint 2 when the parent has a
// visible record before the new one and hint 3 otherwise; the first integer is 0.
TEST(TreeEntryLinking, AttachAsChildSendsTheInsertionHintToTheRootDocumentOnly)
{
    CTreeDocument top;
    CTreeDocument sub;
    sub.SetParentDocument(&top);
    CRecordingView topView(&top);
    CRecordingView subView(&sub);
    CTestFolder root;
    root.SetDocument(&sub);

    // The second argument makes the record hidden or visible, the third decides whether a hint is
    // sent.
    CTestFolder* hidden = root.AddChild(L"hidden", 0, 1);
    ASSERT_EQ(topView.hints.size(), 1u);
    EXPECT_EQ(topView.hints[0].hint, kHintEntryAddedChild);
    EXPECT_EQ(topView.hints[0].firstInteger, 0);
    EXPECT_EQ(topView.hints[0].secondInteger, 0);
    EXPECT_EQ(topView.hints[0].parent, &root);
    EXPECT_EQ(topView.hints[0].entry, hidden);

    // The hidden record does not count as a predecessor.
    CTestFolder* visible = root.AddChild(L"first visible", 1, 1);
    // This record is second in the array, yet it gets the hint for a first child because the one
    // before it is hidden.
    ASSERT_EQ(topView.hints.size(), 2u);
    EXPECT_EQ(topView.hints[1].hint, kHintEntryAddedChild);

    CTestFolder* last = root.AddChild(L"second visible", 1, 1);
    ASSERT_EQ(topView.hints.size(), 3u);
    EXPECT_EQ(topView.hints[2].hint, kHintEntryAddedBehind);
    EXPECT_EQ(topView.hints[2].firstInteger, 0);
    EXPECT_EQ(topView.hints[2].secondInteger, 1);
    // The predecessor is the nearest visible record before the new one, which lets a view place
    // the new item behind it.
    EXPECT_EQ(topView.hints[2].predecessor, visible);
    EXPECT_EQ(topView.hints[2].parent, &root);
    EXPECT_EQ(topView.hints[2].entry, last);

    // The root's own document is the lower one, but its views hear nothing; the hint went past it
    // to the top of the chain.
    EXPECT_TRUE(subView.hints.empty());
}

TEST(TreeEntryLinking, NoHintWithoutNotifyOrWithoutDocument)
{
    CTreeDocument document;
    CRecordingView view(&document);
    CTestFolder bound;
    bound.SetDocument(&document);
    bound.AddChild(L"quiet", 1, 0);
    EXPECT_TRUE(view.hints.empty());

    CTestFolder unbound;
    unbound.AddChild(L"nobody to tell", 1, 1);
    EXPECT_TRUE(view.hints.empty());
}

TEST(TreeEntryLinking, InsertAsChildAtWithoutParentChangesNothing)
{
    CTreeDocument document;
    CObArray* array = nullptr;
    std::vector<std::string> log;
    CHookLogEntry entry(log);
    // Without a parent the call gives up before its first step: no array is created, no link is
    // set and OnAttached does not run.
    CTreeEntry::InsertAsChildAt(&entry, array, nullptr, 1, 0);
    EXPECT_EQ(array, nullptr);
    EXPECT_EQ(entry.GetParent(), nullptr);
    EXPECT_EQ(entry.GetParentArray(), nullptr);
    EXPECT_EQ(entry.GetDocument(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST(TreeEntryLinking, InsertAsChildAtPlacesAtTheIndexAndChoosesTheHint)
{
    CTreeDocument document;
    CRecordingView view(&document);
    CTestFolder root;
    root.SetDocument(&document);
    CTestFolder* a = root.AddChild(L"a");
    CTestFolder* b = root.AddChild(L"b");

    auto* first = new CTestFolder(L"first");
    // The order grows from a, b to first, a, b; then index 2 gives first, a, middle, b; and index
    // 99 puts the last one at the end.
    CTreeEntry::InsertAsChildAt(first, root.m_children, &root, 1, 0);
    auto* middle = new CTestFolder(L"middle");
    CTreeEntry::InsertAsChildAt(middle, root.m_children, &root, 1, 2);
    // Beyond the end the record goes last, with no null children before it.
    auto* last = new CTestFolder(L"last");
    // CObArray::InsertAt on its own would fill the gap up to index 99 with null elements, so the
    // index has to be limited to the size first.
    CTreeEntry::InsertAsChildAt(last, root.m_children, &root, 1, 99);

    ASSERT_EQ(root.m_children->GetSize(), 5);
    EXPECT_EQ(root.m_children->GetAt(0), first);
    EXPECT_EQ(root.m_children->GetAt(1), a);
    EXPECT_EQ(root.m_children->GetAt(2), middle);
    EXPECT_EQ(root.m_children->GetAt(3), b);
    EXPECT_EQ(root.m_children->GetAt(4), last);

    // Five records were added but three hints came, since AddChild sends none unless asked to.
    ASSERT_EQ(view.hints.size(), 3u);
    // At index 0 there is no predecessor, so the hint names the parent alone; the other two come
    // behind a and b.
    EXPECT_EQ(view.hints[0].hint, kHintEntryAddedChild);
    EXPECT_EQ(view.hints[1].hint, kHintEntryAddedBehind);
    EXPECT_EQ(view.hints[1].predecessor, a);
    EXPECT_EQ(view.hints[2].predecessor, b);
    EXPECT_EQ(middle->GetDocumentLink(), &document);
}

TEST(TreeEntryLinking, RemoveFromParentKeepsTheRecordAndTellsTheRootDocument)
{
    CTreeDocument document;
    CRecordingView view(&document);
    CTestFolder root;
    root.SetDocument(&document);
    CTestFolder* child = root.AddChild(L"child");
    child->RemoveFromParent();
    EXPECT_EQ(root.m_children->GetSize(), 0);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0].hint, kHintEntryDeleted);
    EXPECT_EQ(view.hints[0].entry, child);
    // Asks the registry of live objects, which shows that the record was taken out of the array
    // but not destroyed.
    EXPECT_TRUE(IsValidPtr(child));
    // No array holds the record any more, so the test has to free it.
    delete child;
}

TEST(TreeEntryLinking, RemoveFromParentAndDeleteOfARecordNotInItsArrayChangeNothing)
{
    CTreeDocument document;
    CRecordingView view(&document);
    std::vector<std::string> log;
    CObArray array;
    CTestFolder other;
    array.Add(&other);
    auto* entry = new CHookLogEntry(log);
    // The record points to an array that does not contain it, so looking for its index fails
    // although the array itself exists.
    entry->SetParentArray(&array);
    entry->SetDocument(&document);

    entry->RemoveFromParent();
    // Delete answers 0 and stops before its first step when the record is not found: no hook, no
    // hint, no modified flag.
    EXPECT_EQ(entry->Delete(), 0);
    EXPECT_TRUE(IsValidPtr(entry));
    EXPECT_EQ(array.GetSize(), 1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(view.hints.empty());
    EXPECT_FALSE(document.IsModified());

    // Without any array the same.
    entry->SetParentArray(nullptr);
    entry->RemoveFromParent();
    EXPECT_EQ(entry->Delete(), 0);
    EXPECT_TRUE(log.empty());
    delete entry;
}

TEST(TreeEntryLinking, DeleteRunsItsStepsInOrderAndDestroysTheRecord)
{
    CTreeDocument top;
    CDeletionLogDocument document;
    document.SetParentDocument(&top);
    CRecordingView topView(&top);
    CTestFolder root;
    root.SetDocument(&document);
    CTestFolder* keep = root.AddChild(L"keep");
    auto* entry = new CHookLogEntry(document.log);
    CTreeEntry::AttachAsChild(entry, root.m_children, &root, 0);
    // Attaching has already written to the log; clearing it leaves just the steps of the deletion.
    document.log.clear();

    EXPECT_EQ(entry->Delete(), 1);
    // The pointer dangles from here on; it is used for its address alone and must not be
    // dereferenced.
    EXPECT_FALSE(IsValidPtr(entry));
    // UpdateDelete is absent because it goes to the root document, which here is the plain one
    // above and keeps no log.
    EXPECT_EQ(document.log,
              (std::vector<std::string>{"DeleteLater", "OnDeleted", "SetModifiedFlag", "OnRemoved"}));
    EXPECT_EQ(document.laterEntry, entry);
    EXPECT_EQ(document.laterArray, root.m_children);
    // The count is taken while the record is still in the array: the kept record and the deleted
    // one make 2.
    EXPECT_EQ(document.laterCount, 2);
    ASSERT_EQ(root.m_children->GetSize(), 1);
    EXPECT_EQ(root.m_children->GetAt(0), keep);
    // The root document of the chain hears of the deletion and is marked modified too.
    ASSERT_EQ(topView.hints.size(), 1u);
    EXPECT_EQ(topView.hints[0].hint, kHintEntryDeleted);
    EXPECT_TRUE(top.IsModified());
    EXPECT_TRUE(document.IsModified());
}

TEST(TreeEntryLinking, DeleteInARootDocumentTellsItTwice)
{
    CDeletionLogDocument document;
    CTestFolder root;
    root.SetDocument(&document);
    auto* entry = new CHookLogEntry(document.log);
    CTreeEntry::AttachAsChild(entry, root.m_children, &root, 0);
    document.log.clear();
    EXPECT_EQ(entry->Delete(), 1);
    // Here the document is also the root of its chain, so UpdateDelete reaches it too, and it is
    // marked modified once as the record's document and once as the root.
    EXPECT_EQ(document.log, (std::vector<std::string>{"DeleteLater", "UpdateDelete", "OnDeleted",
                                                      "SetModifiedFlag", "SetModifiedFlag", "OnRemoved"}));
}

TEST(TreeEntryLinking, PositionIsTheIndexOrMinusOne)
{
    CTestFolder root;
    // A record without a parent array has no position, just like one that has been taken out of
    // its array.
    EXPECT_EQ(root.Position(), -1);
    root.AddChild(L"a");
    CTestFolder* b = root.AddChild(L"b");
    EXPECT_EQ(b->Position(), 1);
    b->RemoveFromParent();
    EXPECT_EQ(b->Position(), -1);
    delete b;
}

TEST(TreeEntryLinking, CommonAncestorDepthCountsSharedAncestorsFromTheRoot)
{
    CTestFolder root;
    CTestFolder* a = root.AddChild(L"a");
    CTestFolder* a1 = a->AddChild(L"a1");
    CTestFolder* a2 = a->AddChild(L"a2");
    CTestFolder* a1x = a1->AddChild(L"a1x");
    CTestFolder* b = root.AddChild(L"b");
    CTestFolder otherRoot;
    CTestFolder* c = otherRoot.AddChild(L"c");

    // The ancestors of a1x are root, a and a1, those of a2 are root and a; the first two agree,
    // which makes 2.
    EXPECT_EQ(CTreeEntry::CommonAncestorDepth(a1x, a2), 2); // root, a
    EXPECT_EQ(CTreeEntry::CommonAncestorDepth(a1, b), 1);   // root
    // A record is not its own ancestor: a1 compared with itself shares root and a, not a1.
    EXPECT_EQ(CTreeEntry::CommonAncestorDepth(a1, a1), 2);
    EXPECT_EQ(CTreeEntry::CommonAncestorDepth(a1, c), 0);
    EXPECT_EQ(CTreeEntry::CommonAncestorDepth(a1, nullptr), 0);
    // The root has no ancestors, so nothing can be shared, even though it is itself the parent of
    // the other record.
    EXPECT_EQ(CTreeEntry::CommonAncestorDepth(&root, a), 0);
}

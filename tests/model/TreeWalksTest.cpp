/*
 * Checks how visitors travel down a record tree and what the walk answers. The trees are built
 * from the logging test records, so an expectation can compare visit order, counts and logs after
 * one call. The later tests enter the same walk by other doors: through a path of child array
 * names, through the topmost document of a parent chain, and through a progress run that walks
 * once to count and once to work. The progress tests depend on which shell object is alive,
 * because constructing a shell installs it and destroying it uninstalls it.
 */
#include "../foundation/system/CStringPrinter.h"
#include "WalkRecords.h"

#include "model/CollectTreeReference.h"
#include "model/DataNote.h"
#include "model/SubtreeWalk.h"
#include "model/TreeStructureVisitors.h"
#include "model/TreeWalkVisitors.h"

#include <gtest/gtest.h>

namespace
{
// root -> A (a1, a2), B (b1)
struct SmallTree
{
    // The pointers are borrowed from the tree: the destructor of root frees the whole tree, so
    // they are valid as long as this struct lives.
    SmallTree()
    {
        a = root.AddFolder(L"A");
        a1 = a->AddFolder(L"a1");
        a2 = a->AddFolder(L"a2");
        b = root.AddFolder(L"B");
        b1 = b->AddFolder(L"b1");
    }

    CWalkRecord root{L"root"};
    CWalkRecord* a;
    CWalkRecord* a1;
    CWalkRecord* a2;
    CWalkRecord* b;
    CWalkRecord* b1;
};

// The name is stored before the answer is asked for, so a record that answers false still appears
// in the result while its children do not.
std::vector<CString> NamesVisited(CTreeEntry* pEntry, const std::function<bool(CTreeEntry*)>& answer)
{
    std::vector<CString> names;
    ForEachInSubtree(pEntry,
                     [&](CTreeEntry* pVisited)
                     {
                         names.push_back(pVisited->GetDisplayName());
                         return answer(pVisited);
                     });
    return names;
}

// A visitor that counts in its first pass and steps the bar in its second.
class CCountingVisitor : public CProgressSpider
{
    // Gives the class the type that EnabledVisitorOfKind matches when the record below recognises
    // its visitor.
    DECLARE_VISITOR_TYPE()
    CString GetTitleText() override { return L"Zählen"; }

    int workedOn = 0;
    IProgressWindow* progressSeen = nullptr;
};

// How a record class answers the counting visitor.
class CCountingRecord : public CWalkRecord
{
public:
    using CWalkRecord::CWalkRecord;
    // Runs in both passes. The counting pass adds countsAs to the total, the work pass raises
    // workedOn and steps the window. GetProgress() is used without a null check, so the work pass
    // must have a window even when the shell supplies none. The base call afterwards keeps the
    // normal walk to the children.
    int Accept(CSpider* pVisitor) override
    {
        if (auto* counting = EnabledVisitorOfKind<CCountingVisitor>(pVisitor))
        {
            counting->progressSeen = counting->GetProgress();
            if (counting->GetCountingPass())
                counting->SetCount(counting->GetCount() + countsAs);
            else
            {
                ++counting->workedOn;
                counting->GetProgress()->StepIt();
            }
        }
        return CWalkRecord::Accept(pVisitor);
    }
    // Weight of this record in the counting pass. Zero makes the whole count zero, and a value
    // above one makes the range larger than the number of steps.
    int countsAs = 1;
};
} // namespace

TEST(ForEachInSubtree, VisitsParentsBeforeChildrenInArrayOrderWithoutTheRecord)
{
    SmallTree tree;
    EXPECT_EQ(NamesVisited(&tree.root, [](CTreeEntry*) { return true; }),
              (std::vector<CString>{L"A", L"a1", L"a2", L"B", L"b1"}));
}

TEST(ForEachInSubtree, ALeafAndANullRecordVisitNothing)
{
    SmallTree tree;
    EXPECT_TRUE(NamesVisited(tree.a1, [](CTreeEntry*) { return true; }).empty());
    EXPECT_TRUE(NamesVisited(nullptr, [](CTreeEntry*) { return true; }).empty());
}

// The predicate is false for A alone, so a1 and a2 drop out, while B and b1 are still visited.
TEST(ForEachInSubtree, FalseForAContainerSkipsItsChildrenButReachesItsSiblings)
{
    SmallTree tree;
    EXPECT_EQ(NamesVisited(&tree.root, [&](CTreeEntry* e) { return e != tree.a; }),
              (std::vector<CString>{L"A", L"B", L"b1"}));
}

// A false answer makes DispatchVisitor return 0, and the record then returns before it logs the
// visitor type or reaches its children. B gets a true answer, so it logs the type once and returns
// 1.
TEST(ForEachInSubtree, ASkippedRecordGetsNoOtherAnswer)
{
    SmallTree tree;
    COSpider stop([&](CTreeEntry* e) { return e != tree.a; });
    EXPECT_EQ(tree.a->Accept(&stop), 0);
    EXPECT_TRUE(tree.a->acceptedTypes.empty());
    EXPECT_EQ(tree.b->Accept(&stop), 1);
    EXPECT_EQ(tree.b->acceptedTypes, std::vector<int>{COSpider::ClassTypeNumber()});
}

// The argument 0 counts all direct children and 1 only visible ones. The child "below" is visible
// but sits under a hidden record, so root still answers 0 for visible children, while the hidden
// record itself answers 1.
TEST(HasChildItems, CountsOnlyDirectChildrenAndTheVisibleOnesWhenAsked)
{
    CWalkRecord root(L"root");
    CWalkRecord* hidden = root.AddFolder(L"hidden", 0);
    hidden->AddFolder(L"below");
    EXPECT_EQ(root.HasChildItems(0), 1);
    EXPECT_EQ(root.HasChildItems(1), 0);
    EXPECT_EQ(hidden->HasChildItems(1), 1);
    EXPECT_EQ(static_cast<CWalkRecord*>(hidden->m_Folders->GetAt(0))->HasChildItems(0), 0);
}

TEST(Accept, TheBaseAnswersCountRecordsAndFindTheSoughtOne)
{
    SmallTree tree;
    CspCountElements counter;
    EXPECT_EQ(tree.root.Accept(&counter), 1);
    // The starting record counts too: root, A, a1, a2, B and b1 make 6.
    EXPECT_EQ(counter.GetCount(), 6);

    struct Case
    {
        CTreeEntry* sought;
        int found;
    };
    CWalkRecord outsider(L"outsider");
    // The search starts at A. It finds A itself and a2, but not b1, which hangs under B, nor a
    // record outside the tree. Each case uses a new visitor, so a hit from one case cannot leak
    // into the next.
    for (const Case& c : {Case{tree.a, 1}, Case{tree.a2, 1}, Case{tree.b1, 0}, Case{&outsider, 0}})
    {
        CEnthaelt search;
        search.SetSought(c.sought);
        tree.a->Accept(&search);
        EXPECT_EQ(search.GetFound(), c.found) << ToUTF8(c.sought->GetDisplayName());
    }
}

TEST(Accept, TheBaseRunsTheMoveAndCopyHooksOfEveryRecord)
{
    SmallTree tree;
    CPrepareMove prepare;
    // Reaches A, a1 and a2. The second walk starts at a1 alone, so only a1 has both entries, in
    // the order of the two walks, and B has none.
    tree.a->Accept(&prepare);
    CspCopyCreated copied;
    tree.a1->Accept(&copied);
    EXPECT_EQ(tree.a->hooks, std::vector<std::string>{"prepare-move"});
    EXPECT_EQ(tree.a1->hooks, (std::vector<std::string>{"prepare-move", "copy-created"}));
    EXPECT_EQ(tree.a2->hooks, std::vector<std::string>{"prepare-move"});
    EXPECT_TRUE(tree.b->hooks.empty());
}

TEST(Accept, ANullVisitorIsAccepted)
{
    CWalkRecord record;
    // The qualified call skips the override in the test record and reaches the base acceptance
    // directly.
    EXPECT_EQ(record.CTreeEntry::Accept(nullptr), 1);
    EXPECT_EQ(record.DispatchVisitor(nullptr), 1);
    EXPECT_EQ(record.AcceptChildren(nullptr), 1);
}

// With the counter of the target at 40, the next ids are 41 and 42. The child is renumbered first,
// so the pairs are 2 to 41 and then 1 to 42.
TEST(Accept, CollectReferenceRenumbersEveryRecordAndPairsTheChangedIds)
{
    CWalkDocument source;
    CWalkRecord* root = source.MakeRoot();
    CWalkRecord* child = root->AddFolder(L"child");
    ASSERT_EQ(root->GetDataNote()->GetId(), 1);
    ASSERT_EQ(child->GetDataNote()->GetId(), 2);
    CWalkDocument target;
    target.SetIdCounter(40);

    CObArray pairs;
    CspCollectReference collector;
    collector.SetTargetDocument(&target);
    collector.SetIdPairs(&pairs);
    root->Accept(&collector);

    EXPECT_EQ(root->GetDocumentLink(), &target);
    EXPECT_EQ(child->GetDocumentLink(), &target);
    // A container hands the visitor to its children before its own base acceptance.
    EXPECT_EQ(child->GetDataNote()->GetId(), 41);
    EXPECT_EQ(root->GetDataNote()->GetId(), 42);
    // Stops the test here on a wrong size, since the GetAt calls below need two elements.
    ASSERT_EQ(pairs.GetSize(), 2);
    auto* first = static_cast<CCollectTreeReference*>(pairs.GetAt(0));
    auto* second = static_cast<CCollectTreeReference*>(pairs.GetAt(1));
    EXPECT_EQ(first->GetOldId(), 2);
    EXPECT_EQ(first->GetNewId(), 41);
    EXPECT_EQ(second->GetOldId(), 1);
    EXPECT_EQ(second->GetNewId(), 42);
    // The array holds plain pointers and does not free what they point to, so the test deletes the
    // pairs itself.
    for (INT_PTR i = 0; i < pairs.GetSize(); ++i)
        delete pairs.GetAt(i);
}

// The record belongs to no document and has no earlier id. After the walk its note carries id 1
// from the new target document, and with no old id to map the pair array stays empty.
TEST(Accept, CollectReferencePairsNothingForARecordWithoutNote)
{
    CWalkRecord record;
    CWalkDocument target;
    CObArray pairs;
    CspCollectReference collector;
    collector.SetTargetDocument(&target);
    collector.SetIdPairs(&pairs);
    record.Accept(&collector);
    ASSERT_NE(record.GetDataNote(), nullptr);
    EXPECT_EQ(record.GetDataNote()->GetId(), 1);
    EXPECT_EQ(pairs.GetSize(), 0);
}

// Each path part selects a child array through GetChildArrayByTypeName. The tree has four records:
// root, folder, the binder in the folder, and a top binder that "Ordner\\Mappe" does not reach
// because it belongs to root.
TEST(AcceptPath, NamesChildArraysByTypeName)
{
    CWalkRecord root(L"root");
    CWalkRecord* folder = root.AddFolder(L"folder");
    folder->AddBinder(L"binder");
    root.AddBinder(L"top binder");

    struct Case
    {
        const wchar_t* path;
        int answer;
        int reached;
    };
    const Case cases[] = {
        {L"", 1, 4},              // the record's own Accept walks everything
        {L"Ordner", 1, 2},        // the folder and its binder
        {L"Ordner\\Mappe", 1, 1}, // the binder of the folder
        {L"Unbekannt", 0, 0},
        {L"Unbekannt\\Mappe", 0, 0},
        {L"Ordner\\Unbekannt", 1, 0}, // the folder answers 0 to its part; the answer is the array's
    };
    for (const Case& c : cases)
    {
        CspCountElements counter;
        EXPECT_EQ(root.AcceptPath(c.path, &counter), c.answer) << ToUTF8(c.path);
        EXPECT_EQ(counter.GetCount(), c.reached) << ToUTF8(c.path);
    }
    // Without a visitor the answer is 0 even though the path exists.
    EXPECT_EQ(root.AcceptPath(L"Ordner", nullptr), 0);
}

// The chain runs from the record to sub and from there to top, whose tree has two records. The
// calling record is not part of that tree and is not counted. A null visitor or a record without a
// document gives 0.
TEST(AcceptFromTop, HandsTheVisitorToTheTopDocumentOfTheChain)
{
    CWalkDocument top;
    CWalkRecord* root = top.MakeRoot();
    root->AddFolder(L"child");
    CWalkDocument sub;
    sub.SetParentDocument(&top);
    CWalkRecord record;
    record.SetDocument(&sub);

    CspCountElements counter;
    EXPECT_EQ(record.AcceptFromTop(&counter), 1);
    EXPECT_EQ(counter.GetCount(), 2);
    EXPECT_EQ(record.AcceptFromTop(nullptr), 0);
    CWalkRecord unbound;
    EXPECT_EQ(unbound.AcceptFromTop(&counter), 0);
}

// The two documents name each other as parent, so no top can be found. The call must end with 0
// instead of circling, and neither document may receive the path.
TEST(AcceptPathFromTop, ALoopingDocumentChainAnswersZeroWithoutWalking)
{
    CWalkDocument first;
    first.MakeRoot()->AddFolder(L"child");
    CWalkDocument second;
    first.SetParentDocument(&second);
    second.SetParentDocument(&first);
    CWalkRecord record;
    record.SetDocument(&first);
    CspCountElements counter;
    EXPECT_EQ(record.AcceptPathFromTop(L"Ordner", &counter), 0);
    EXPECT_TRUE(first.acceptedPaths.empty());
    EXPECT_TRUE(second.acceptedPaths.empty());
    EXPECT_EQ(counter.GetCount(), 0);
}

TEST(AcceptPathFromTop, HandsPathAndVisitorToTheTopDocument)
{
    CWalkDocument top;
    top.MakeRoot()->AddFolder(L"child");
    top.SetParentDocument(&top); // a link to itself marks the top
    CWalkDocument sub;
    sub.SetParentDocument(&top);
    CWalkRecord record;
    record.SetDocument(&sub);
    CspCountElements counter;
    // The count below is 1, not 2, because the path selects the folder array of the root and so
    // leaves out the root itself.
    EXPECT_EQ(record.AcceptPathFromTop(L"Ordner", &counter), 1);
    EXPECT_EQ(top.acceptedPaths, std::vector<std::wstring>{L"Ordner"});
    EXPECT_TRUE(sub.acceptedPaths.empty());
    EXPECT_EQ(counter.GetCount(), 1);
    EXPECT_EQ(record.AcceptPathFromTop(L"Ordner", nullptr), 0);
    CWalkRecord unbound;
    EXPECT_EQ(unbound.AcceptPathFromTop(L"Ordner", &counter), 0);
}

// The log has neither a range nor a step, which shows that the bar was not set up for a second
// pass. The messages are still pumped once before the window goes.
TEST(RunWithProgress, ACountOfZeroRunsNoSecondPassAndAnswersOne)
{
    CWalkShell shell;
    CCountingRecord record(L"record");
    record.countsAs = 0;
    CCountingVisitor visitor;
    EXPECT_EQ(record.RunWithProgress(&visitor), 1);
    EXPECT_EQ(visitor.workedOn, 0);
    EXPECT_EQ(shell.progressTitles, std::vector<std::wstring>{L"Zählen"});
    EXPECT_EQ(shell.progressLog, (std::vector<std::string>{"created", "pump", "destroyed"}));
    EXPECT_EQ(visitor.GetProgress(), nullptr);
}

// One record that counts as 3 gives the range 0 to 3 but a single step, since StepIt is called
// once per record. Count and counting flag are back at 0 afterwards.
TEST(RunWithProgress, CountsFirstThenWorksUnderTheSizedBar)
{
    CWalkShell shell;
    CCountingRecord record(L"record");
    record.countsAs = 3;
    CCountingVisitor visitor;
    EXPECT_EQ(record.RunWithProgress(&visitor), 1);
    EXPECT_EQ(visitor.workedOn, 1);
    EXPECT_EQ(visitor.GetCount(), 0);
    EXPECT_EQ(visitor.GetCountingPass(), 0);
    // Compared with null and not dereferenced, because the window it points to was destroyed when
    // the run ended.
    EXPECT_NE(visitor.progressSeen, nullptr);
    EXPECT_EQ(visitor.GetProgress(), nullptr);
    EXPECT_EQ(shell.progressLog,
              (std::vector<std::string>{"created", "range 0 3", "step 1", "step-it", "pump", "destroyed"}));
}

TEST(RunWithProgress, ACancelledWindowAnswersZero)
{
    CWalkShell shell;
    // The window turns cancelled when its messages are pumped, so the answer 0 depends on the run
    // asking for that state after the pump.
    shell.cancelOnPump = 1;
    CCountingRecord record;
    CCountingVisitor visitor;
    EXPECT_EQ(record.RunWithProgress(&visitor), 0);
}

TEST(RunWithProgress, WithoutAShellWindowASilentOneIsNeverCancelled)
{
    CCountingRecord withoutShell;
    CCountingVisitor visitor;
    EXPECT_EQ(withoutShell.RunWithProgress(&visitor), 1);
    EXPECT_EQ(visitor.workedOn, 1);

    CWalkShell shell;
    shell.showProgress = false;
    CCountingVisitor second;
    EXPECT_EQ(withoutShell.RunWithProgress(&second), 1);
    EXPECT_EQ(second.workedOn, 1);
    EXPECT_EQ(withoutShell.RunWithProgress(nullptr), 1);
}

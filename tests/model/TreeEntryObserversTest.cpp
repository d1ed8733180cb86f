/*
 * Checks who is told when a record changes, is destroyed or is deleted. There are two routes:
 * program-wide registries, to which a subscriber adds a callback under its own key, and observer
 * lists that belong to one record. OnDeleted also sends a modified visitor up through the
 * ancestors and clears the current folder when that is affected. The last tests cover finding the
 * selected record through the active view and document, and refilling a record's tree item. Shell,
 * document and view doubles take the place of the running program and count what reaches them.
 */
#include "../foundation/system/CStringPrinter.h"
#include "FakeTreeControl.h"
#include "WalkRecords.h"

#include "foundation/text/html/IdentifierTexts.h"
#include "model/ActiveTreeLookups.h"
#include "model/CurrentFolder.h"
#include "model/ObserverRegistries.h"
#include "model/TreeEntryNotify.h"
#include "model/TreeWalkVisitors.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Its address is all that matters: it serves as the key under which callbacks are registered and
// removed.
class CSubscriber : public CObject
{
};

// Counts the entry-changed and entry-deleted calls that concern one record.
class EntryCallCounter
{
public:
    explicit EntryCallCounter(CTreeEntry* pEntry) : m_pEntry(pEntry)
    {
        // The comparison binds tighter than the addition, so a call for the watched record adds 1
        // and a call for another record adds 0.
        SubscribeEntryChanged([this](CTreeEntry* e, CObject*) { changed += e == m_pEntry; }, &m_subscriber);
        SubscribeEntryDeleted([this](CTreeEntry* e, CObject*) { deleted += e == m_pEntry; }, &m_subscriber);
    }
    // The registries outlive this object and the callbacks hold its address, so they must be
    // removed before it goes.
    ~EntryCallCounter()
    {
        UnsubscribeEntryChanged(&m_subscriber);
        UnsubscribeEntryDeleted(&m_subscriber);
    }
    // A copy would count nothing, since the callbacks keep writing to the original.
    EntryCallCounter(const EntryCallCounter&) = delete;
    EntryCallCounter& operator=(const EntryCallCounter&) = delete;

    int changed = 0;
    int deleted = 0;

private:
    CTreeEntry* m_pEntry;
    CSubscriber m_subscriber;
};

// An observer owned by the test that records the names it is called with.
struct NamingObserver
{
    // The name is read during the call, while the record still exists. The list is captured by
    // reference and has to outlive the observer.
    explicit NamingObserver(std::vector<CString>& names)
        : notify([&names](CTreeEntry* e, CObject*) { names.push_back(e->GetDisplayName()); }, nullptr)
    {
    }
    CTreeEntryNotify notify;
};

struct NotifyChangedCase
{
    const char* name;
    int notify;
    bool withDocument;
    int registryCalls;
    int observerCalls;
    int documentChangedPosts;
};
} // namespace

TEST(NotifyChanged, CallsTheSubscribersAsOftenAsTheFlagAndTheDocumentSay)
{
    // The registry is called once for the flag and once for the document, hence 2, 1, 1 and 0. The
    // record's observers follow the flag alone, the posts to the shell the document alone.
    const NotifyChangedCase cases[] = {
        {"notifications on, with document", 1, true, 2, 1, 1},
        {"notifications on, without document", 1, false, 1, 1, 0},
        {"notifications off, with document", 0, true, 1, 0, 1},
        {"notifications off, without document", 0, false, 0, 0, 0},
    };
    for (const NotifyChangedCase& c : cases)
    {
        // Built anew for each case so that the counts start at 0.
        CWalkShell shell;
        CWalkDocument document;
        CWalkRecord record(L"record");
        if (c.withDocument)
            record.SetDocument(&document);
        record.SetNotify(c.notify);
        std::vector<CString> observed;
        NamingObserver observer(observed);
        record.AddChangeObserver(&observer.notify);
        EntryCallCounter counter(&record);

        record.NotifyChanged(nullptr);

        EXPECT_EQ(counter.changed, c.registryCalls) << c.name;
        EXPECT_EQ(static_cast<int>(observed.size()), c.observerCalls) << c.name;
        EXPECT_EQ(shell.documentChangedPosts, c.documentChangedPosts) << c.name;
        // The observer belongs to the test and is destroyed before the record, so it must leave
        // the list first; the 0 keeps the record from deleting it.
        record.RemoveChangeObserver(&observer.notify, 0);
    }
}

TEST(NotifyContentChanged, FiresTheContentRegistry)
{
    CSubscriber subscriber;
    CWalkRecord record;
    std::vector<CTreeEntry*> calls;
    SubscribeEntryContentChanged([&](CTreeEntry* e, CObject*) { calls.push_back(e); }, &subscriber);
    record.NotifyContentChanged();
    // This registry is unsubscribed by the text form of the subscriber's address. The callback
    // refers to locals of the test, so it must not stay registered.
    UnsubscribeEntryContentChanged(PtrKeyStr(&subscriber));
    EXPECT_EQ(calls, std::vector<CTreeEntry*>{&record});
}

TEST(NotifyDestroyed, CallsForTheDescendantsLastToFirstThenForTheRecordOnce)
{
    CWalkRecord root(L"root");
    CWalkRecord* a = root.AddFolder(L"A");
    a->AddFolder(L"a1");
    root.AddFolder(L"B");
    std::vector<CString> names;
    NamingObserver first(names);
    NamingObserver second(names);
    root.AddDestroyObserver(&first.notify);
    root.AddDestroyObserver(&second.notify);

    root.NotifyDestroyed();
    // The second call adds nothing: a record that has told its observers once remembers it.
    root.NotifyDestroyed();

    // The walk goes B, then a1 before its parent A, then the root. Each name appears twice because
    // both observers, registered at the root alone, also hear of the descendants.
    EXPECT_EQ(names, (std::vector<CString>{L"B", L"B", L"a1", L"a1", L"A", L"A", L"root", L"root"}));
    root.RemoveDestroyObserver(&first.notify, 0);
    root.RemoveDestroyObserver(&second.notify, 0);
}

TEST(NotifyDestroyed, DoesNothingWhileNotificationsAreOff)
{
    std::vector<CTreeEntry*> told;
    CTreeEntryNotify observer([&told](CTreeEntry* e, CObject*) { told.push_back(e); }, nullptr);
    auto* record = new CWalkRecord(L"record"); // deleted below
    record->AddDestroyObserver(&observer);
    // The call is dropped completely while the flag is 0; it does not count as the one
    // notification a record gives.
    record->SetNotify(0);
    record->NotifyDestroyed();
    EXPECT_TRUE(told.empty());
    // The flag stayed unset: once notifications are on, the destructor tells.
    record->SetNotify(1);
    delete record;
    // The record is gone by now; the pointers are compared as addresses and not followed.
    EXPECT_EQ(told, std::vector<CTreeEntry*>{record});
}

TEST(ObserverLists, RemoveAtAndRemoveAnswerWhetherTheyFoundTheObserver)
{
    CWalkRecord record;
    // Neither observer has a callback, as the test never fires them and looks at their identity
    // alone.
    auto* kept = new CTreeEntryNotify(nullptr, nullptr);    // owned by the test until deleted below
    auto* deleted = new CTreeEntryNotify(nullptr, nullptr); // deleted by the record
    record.AddChangeObserver(kept);
    record.AddChangeObserver(deleted);
    record.AddDestroyObserver(kept);

    // With two observers the valid indexes are 0 and 1, so 2 is just past the end. The delete flag
    // has no effect when nothing is found.
    EXPECT_EQ(record.RemoveChangeObserverAt(2, 1), 0);
    EXPECT_EQ(record.RemoveChangeObserverAt(-1, 1), 0);
    std::vector<CTreeEntryNotify*> listed;
    record.ForEachChangeObserver([&](CTreeEntryNotify* n) { listed.push_back(n); });
    EXPECT_EQ(listed, (std::vector<CTreeEntryNotify*>{kept, deleted}));

    EXPECT_EQ(record.RemoveChangeObserverAt(1, 1), 1);
    // The observer was freed by the line above; its address is merely searched for and no longer
    // found.
    EXPECT_EQ(record.RemoveChangeObserver(deleted, 0), 0);
    // The 0 matters here: the same observer is still in the destroy list, and deleting it would
    // leave a dangling pointer there.
    EXPECT_EQ(record.RemoveChangeObserver(kept, 0), 1);
    EXPECT_EQ(record.RemoveDestroyObserverAt(0, 0), 1);
    EXPECT_EQ(record.RemoveDestroyObserver(kept, 0), 0);
    listed.clear();
    record.ForEachDestroyObserver([&](CTreeEntryNotify* n) { listed.push_back(n); });
    EXPECT_TRUE(listed.empty());
    delete kept;
}

TEST(OnDeleted, WithoutDocumentDoesNoUpWalk)
{
    CWalkRecord parent(L"parent");
    CWalkRecord* child = parent.AddFolder(L"child");
    // The walk upwards depends on a document, so not even the record itself sees a visitor.
    child->OnDeleted();
    EXPECT_TRUE(parent.upTypes.empty());
    EXPECT_TRUE(child->upTypes.empty());
}

TEST(OnDeleted, TellsTheDocumentTheRegistryAndTheAncestors)
{
    CWalkShell shell;
    CWalkDocument document;
    CWalkRecord* root = document.MakeRoot();
    CWalkRecord* child = root->AddFolder(L"child");
    std::vector<CString> destroyed;
    NamingObserver observer(destroyed);
    child->AddDestroyObserver(&observer.notify);
    EntryCallCounter counter(child);

    child->OnDeleted();

    EXPECT_EQ(destroyed, std::vector<CString>{L"child"});
    EXPECT_EQ(shell.documentChangedPosts, 1);
    EXPECT_EQ(counter.deleted, 1);
    // The visitor starts at the deleted record itself and goes on to its parent, passing each of
    // them once.
    EXPECT_EQ(child->upTypes, std::vector<int>{CTree_modified::ClassTypeNumber()});
    EXPECT_EQ(root->upTypes, std::vector<int>{CTree_modified::ClassTypeNumber()});
    // Whatever the walk did to the busy flag, it is 0 again afterwards.
    EXPECT_EQ(document.GetBusy(), 0);
    child->RemoveDestroyObserver(&observer.notify, 0);
}

TEST(OnDeleted, ABusyDocumentGetsNoSecondUpWalk)
{
    CWalkDocument document;
    CWalkRecord* root = document.MakeRoot();
    CWalkRecord* child = root->AddFolder(L"child");
    document.SetBusy(1);
    child->OnDeleted();
    EXPECT_TRUE(root->upTypes.empty());
    // A busy flag set by someone else is left alone; clearing it here would end the caller's busy
    // state too early.
    EXPECT_EQ(document.GetBusy(), 1);
}

TEST(OnDeleted, ClearsTheCurrentFolderWhenTheViewsCurrentRecordLiesBelow)
{
    struct Case
    {
        const char* name;
        int currentOf; // 0 none (the root then counts), 1 the deleted record, 2 below it, 3 a sibling
        bool cleared;
    };
    const Case cases[] = {
        {"the deleted record is current", 1, true},
        {"a record below it is current", 2, true},
        {"a sibling is current", 3, false},
        {"no current record: the root counts, which is not below", 0, false},
    };
    for (const Case& c : cases)
    {
        CWalkShell shell;
        CWalkDocument document;
        CWalkRecord* root = document.MakeRoot();
        CWalkRecord* deleted = root->AddFolder(L"deleted");
        CWalkRecord* below = deleted->AddFolder(L"below");
        CWalkRecord* sibling = root->AddFolder(L"sibling");
        CFakeProjectTreeView view;
        // The order must match the numbers that currentOf uses, since the case picks its record by
        // index.
        CTreeEntry* currents[] = {nullptr, deleted, below, sibling};
        view.current = currents[c.currentOf];
        shell.activeView = &view;
        shell.activeDocument = &document;
        // The folder lies outside the deleted subtree, so if it is cleared, the cause is the
        // view's current record and not the folder's own place.
        g_pCurrentFolder = sibling;

        deleted->OnDeleted();

        EXPECT_EQ(g_pCurrentFolder == nullptr, c.cleared) << c.name;
        // The variable is global and would otherwise point into a tree that is gone when the next
        // case starts.
        g_pCurrentFolder = nullptr;
    }
}

// The current folder is a raw pointer to a record; it must not outlive its record.
TEST(OnDeleted, ClearsACurrentFolderThatLiesInTheDeletedSubtree)
{
    CWalkRecord root(L"root");
    CWalkRecord* deleted = root.AddFolder(L"deleted");
    CWalkRecord* folder = deleted->AddFolder(L"folder");
    CWalkRecord* other = root.AddFolder(L"other");
    g_pCurrentFolder = other;
    // Without shell or document there is no current record to consider, so the folder's own place
    // in the tree decides.
    deleted->OnDeleted();
    EXPECT_EQ(g_pCurrentFolder, other);
    g_pCurrentFolder = folder;
    // OnDeleted does its reporting without destroying the record, which is why the test can call
    // it twice.
    deleted->OnDeleted();
    EXPECT_EQ(g_pCurrentFolder, nullptr);
}

TEST(ActiveTreeLookups, GetSelectedTreeEntryWithoutAShellAnswersNull)
{
    EXPECT_EQ(GetActiveTreeDocument(), nullptr);
    EXPECT_EQ(GetActiveProjectTree(), nullptr);
    EXPECT_EQ(GetSelectedTreeEntry(), nullptr);
}

TEST(ActiveTreeLookups, GetSelectedTreeEntryIsTheViewsCurrentRecordElseTheRoot)
{
    CWalkShell shell;
    CWalkDocument document;
    CWalkRecord* root = document.MakeRoot();
    CWalkRecord* child = root->AddFolder(L"child");
    shell.activeDocument = &document;
    // An active document alone is not enough: without a view there is no selection, not even the
    // root.
    EXPECT_EQ(GetSelectedTreeEntry(), nullptr);
    CFakeProjectTreeView view;
    shell.activeView = &view;
    EXPECT_EQ(GetActiveProjectTree(), &view);
    // The view has no current record yet, so the root of the active document takes its place.
    EXPECT_EQ(GetSelectedTreeEntry(), root);
    view.current = child;
    EXPECT_EQ(GetSelectedTreeEntry(), child);
    view.current = nullptr;
    shell.activeDocument = nullptr;
    // With neither a current record nor a document to supply a root, nothing is left to answer.
    EXPECT_EQ(GetSelectedTreeEntry(), nullptr);
}

TEST(CollapseAndRefreshTreeItem, CollapsesTheRecordsItemAndFillsItAnew)
{
    CFakeTreeControl tree;
    CWalkShell shell;
    CFakeProjectTreeView view(&tree);
    shell.activeView = &view;
    CWalkRecord root(L"root");
    HTREEITEM item = tree.InsertLastChild(nullptr, L"root", 0, 0, &root);
    // This item belongs to no record; it is there so that the refill has something old to remove.
    tree.InsertLastChild(item, L"stale", 0, 0, nullptr);
    tree.Expand(item);
    // The view finds a record's item through this map, so the entry is needed before the call.
    view.items[&root] = item;

    CTreeEntry::CollapseAndRefreshTreeItem(&root);

    EXPECT_EQ(view.collapsed, std::vector<HTREEITEM>{item});
    // The record puts no children into the tree; the stale one is gone and the item expanded.
    EXPECT_EQ(tree.GetFirstChild(item), nullptr);
    EXPECT_TRUE(tree.IsExpanded(item));
}

TEST(CollapseAndRefreshTreeItem, DoesNothingForAnInvalidRecordOrWithoutView)
{
    CWalkShell shell;
    CFakeProjectTreeView view;
    shell.activeView = &view;
    CTreeEntry::CollapseAndRefreshTreeItem(nullptr);
    // The address is that of the view, which is no record; the call has to turn it away before
    // using it as one.
    CTreeEntry::CollapseAndRefreshTreeItem(reinterpret_cast<CTreeEntry*>(&view));
    shell.activeView = nullptr;
    CWalkRecord record;
    // The handle is made up but not null, so the lookup would succeed if a view were active; its
    // absence alone stops the call.
    view.items[&record] = reinterpret_cast<HTREEITEM>(&record);
    CTreeEntry::CollapseAndRefreshTreeItem(&record);
    EXPECT_TRUE(view.collapsed.empty());
}

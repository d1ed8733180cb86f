// How a record tells others of its changes: the registries, its own observer lists,
// its document and, through CTree_modified, its ancestors.

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ActiveTreeLookups.h"
#include "model/CurrentFolder.h"
#include "model/ObserverRegistries.h"
#include "model/ProjectTreeView.h"
#include "model/SubtreeWalk.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeEntryNotify.h"
#include "model/TreeWalkVisitors.h"

#include <vector>

namespace
{
using ObserverArray = CTypedPtrArray<CObArray, CTreeEntryNotify*>;

// Whether the record is the ancestor itself or lies below it.
bool IsAtOrBelow(CTreeEntry* pEntry, const CTreeEntry* pAncestor)
{
    // The walk starts at the record itself, so a record counts as at or below itself; a null
    // record gives false.
    for (CTreeEntry* entry = pEntry; entry != nullptr; entry = entry->GetParent())
    {
        if (entry == pAncestor)
            return true;
    }
    return false;
}

// By index on the live list, so that an observer may remove observers while it is called.
void CallEach(const ObserverArray& observers, CTreeEntry* pEntry)
{
    // The size is read again in each round, so a list that shrinks during a call is not overrun,
    // and an observer appended meanwhile is still reached.
    for (INT_PTR i = 0; i < observers.GetSize(); ++i)
    {
        if (CTreeEntryNotify* observer = observers.GetAt(i))
            observer->Call(pEntry, nullptr);
    }
}

// An index out of range changes nothing and answers 0. With bDelete 0 the observer is only taken
// out, and freeing it is left to others.
int RemoveAt(ObserverArray& observers, int index, int bDelete)
{
    if (index < 0 || index >= observers.GetSize())
        return 0;
    CTreeEntryNotify* observer = observers.GetAt(index);
    observers.RemoveAt(index);
    if (bDelete)
        delete observer;
    return 1;
}

// Takes out the first match only; an observer that was added twice stays in the list once.
int Remove(ObserverArray& observers, CTreeEntryNotify* pObserver, int bDelete)
{
    for (INT_PTR i = 0; i < observers.GetSize(); ++i)
    {
        if (observers.GetAt(i) == pObserver)
            return RemoveAt(observers, static_cast<int>(i), bDelete);
    }
    return 0;
}

// Unlike CallEach, this hands on null slots too, so the function must cope with them.
void ForEach(const ObserverArray& observers, const std::function<void(CTreeEntryNotify*)>& function)
{
    for (INT_PTR i = 0; i < observers.GetSize(); ++i)
        function(observers.GetAt(i));
}
} // namespace

// The lists are made on first use, by the Add methods. The other methods test m_pObservers instead
// of calling this, so a record that nobody observes never allocates them.
CTreeEntry::ObserverLists& CTreeEntry::Observers()
{
    if (m_pObservers == nullptr)
        m_pObservers = std::make_unique<ObserverLists>();
    return *m_pObservers;
}

// m_Notify 0 silences only the first block; a record with a document still reports to the document
// and to the registry.
void CTreeEntry::NotifyChanged(CObject* /*pSnapshot*/)
{
    if (m_Notify != 0)
    {
        FireEntryChanged(this);
        if (m_pObservers != nullptr)
            CallEach(m_pObservers->change, this);
    }
    CTreeDocument* document = GetDocument();
    if (document == nullptr)
        return;
    document->NotifyDocumentChanged();
    FireEntryChanged(this);
}

void CTreeEntry::NotifyContentChanged()
{
    FireEntryContentChanged(this);
}

// Tells the record's own destroy observers first, then clears the current folder where needed,
// then informs the document and last the records above.
void CTreeEntry::OnDeleted()
{
    NotifyDestroyed();
    if (IProjectTreeView* view = GetActiveProjectTree())
    {
        CTreeEntry* current = view->GetCurrentEntry();
        // With nothing selected, the active document's root stands in for the current entry, so
        // deleting that root also clears the current folder.
        if (current == nullptr)
        {
            CTreeDocument* active = GetActiveTreeDocument();
            current = active != nullptr ? active->GetRootEntry() : nullptr;
        }
        if (IsAtOrBelow(current, this))
            g_pCurrentFolder = nullptr;
    }
    // The current folder must not outlive the record that holds it.
    if (g_pCurrentFolder != nullptr && (!IsValidPtr(g_pCurrentFolder) || IsAtOrBelow(g_pCurrentFolder, this)))
        g_pCurrentFolder = nullptr;
    if (CTreeDocument* document = GetDocument())
    {
        document->NotifyDocumentChanged();
        FireEntryDeleted(this);
    }
    // The busy mark keeps a notice that leads back here from starting another one. Resetting it to
    // 0 is right because the block is entered only at 0.
    if (GetBusy() == 0)
    {
        SetBusy(1);
        CTree_modified notice;
        AcceptToTop(&notice);
        SetBusy(0);
    }
}

void CTreeEntry::NotifyDestroyed()
{
    if (m_Notify == 0 || m_DestroyedNotified != 0)
        return;
    // Set before any callback runs, so a callback that ends up here again does not start a second
    // round.
    m_DestroyedNotified = 1;
    if (m_pObservers == nullptr)
        return;
    // Collected first, so that no callback runs in the middle of the walk. The observers of this
    // record, not those of the descendants, are then called for each descendant in reverse walk
    // order, and for the record itself last.
    std::vector<CTreeEntry*> descendants;
    ForEachInSubtree(this,
                     [&descendants](CTreeEntry* pEntry)
                     {
                         descendants.push_back(pEntry);
                         return true;
                     });
    for (auto descendant = descendants.rbegin(); descendant != descendants.rend(); ++descendant)
        CallEach(m_pObservers->destroy, *descendant);
    CallEach(m_pObservers->destroy, this);
}

// The list keeps the bare pointer and does not look for duplicates: an observer added twice is
// called twice.
void CTreeEntry::AddDestroyObserver(CTreeEntryNotify* pObserver)
{
    Observers().destroy.Add(pObserver);
}

void CTreeEntry::AddChangeObserver(CTreeEntryNotify* pObserver)
{
    Observers().change.Add(pObserver);
}

int CTreeEntry::RemoveDestroyObserverAt(int index, int bDelete)
{
    return m_pObservers != nullptr ? RemoveAt(m_pObservers->destroy, index, bDelete) : 0;
}

int CTreeEntry::RemoveDestroyObserver(CTreeEntryNotify* pObserver, int bDelete)
{
    return m_pObservers != nullptr ? Remove(m_pObservers->destroy, pObserver, bDelete) : 0;
}

void CTreeEntry::ForEachDestroyObserver(const std::function<void(CTreeEntryNotify*)>& function)
{
    if (m_pObservers != nullptr)
        ForEach(m_pObservers->destroy, function);
}

int CTreeEntry::RemoveChangeObserverAt(int index, int bDelete)
{
    return m_pObservers != nullptr ? RemoveAt(m_pObservers->change, index, bDelete) : 0;
}

int CTreeEntry::RemoveChangeObserver(CTreeEntryNotify* pObserver, int bDelete)
{
    return m_pObservers != nullptr ? Remove(m_pObservers->change, pObserver, bDelete) : 0;
}

void CTreeEntry::ForEachChangeObserver(const std::function<void(CTreeEntryNotify*)>& function)
{
    if (m_pObservers != nullptr)
        ForEach(m_pObservers->change, function);
}

// Without a document nothing is sent and the answer is 1. Otherwise the answer is the document's,
// and the ancestors are told whatever it is.
int CTreeEntry::SetModified()
{
    CTreeDocument* document = GetDocument();
    if (document == nullptr)
        return 1;
    // Comes before OnEntryChanged, so that a record still lacking its data note gets one before
    // the document handles the change.
    CheckDataNote();
    const int answer = document->OnEntryChanged(this);
    CTree_modified notice;
    SendToAncestors(&notice);
    return answer;
}

// How a tree document takes part in the change notices: its subscriptions, the
// documents entered and left, the observers of its modified flag, and the walks over
// its tree.

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/DataNote.h"
#include "model/DocumentNotify.h"
#include "model/ObserverRegistries.h"
#include "model/SubtreeWalk.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeWalkVisitors.h"

namespace
{
// Global ids of a document's records lie apart by this much per document number.
constexpr long long GlobalIdStride = 0x100000;

// An empty handler: the document is subscribed under its own pointer, and a notice that reaches it
// changes nothing.
void IgnoreEntry(CTreeEntry* /*pEntry*/, CObject* /*pObject*/) {}

// A record without a note counts as id 0, so a search for local id 0 can end at such a record.
long long LocalIdOf(CTreeEntry* pEntry)
{
    const CDataNote* note = pEntry->GetDataNote();
    return note != nullptr ? note->GetId() : 0;
}
} // namespace

CTreeDocument::CTreeDocument()
{
    SubscribeEntryDeleted(IgnoreEntry, this);
    SubscribeEntryChanged(IgnoreEntry, this);
}

CTreeDocument::~CTreeDocument()
{
    // Told first, while the observers and the named objects still exist.
    FireDocumentClosed(this);
    // The list owns its observers; a view that outlives its document finds none to remove.
    for (INT_PTR i = 0; i < m_DocumentObservers.GetSize(); ++i)
        delete m_DocumentObservers.GetAt(i);
    m_DocumentObservers.RemoveAll();
    UnsubscribeEntryDeleted(this);
    UnsubscribeEntryChanged(this);
    // In a destructor this virtual call runs this class's own version, not an override in a
    // derived class.
    ForEachNamedObject([](CObject* pObject, const CString&) { delete pObject; });
}

BOOL CTreeDocument::OnNewDocument()
{
    const BOOL created = CDocument::OnNewDocument();
    if (created)
        FireDocumentOpened(this);
    return created;
}

BOOL CTreeDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    const BOOL opened = CDocument::OnOpenDocument(lpszPathName);
    if (opened)
    {
        // Bound before the observers are told, so that they meet records whose document and notes
        // are set. A document without a root is still announced.
        if (CTreeEntry* root = GetRootEntry())
            root->SetDocument(this);
        FireDocumentOpened(this);
    }
    return opened;
}

void CTreeDocument::OnCloseDocument()
{
    FireDocumentClosed(this);
    {
        // The braces release the mutex before the close: CDocument::OnCloseDocument can delete
        // this document, and the mutex is its member.
        CSingleLock lock(&m_DocumentLock, TRUE);
        m_Closing = 1;
    }
    CDocument::OnCloseDocument();
}

void CTreeDocument::SetModifiedFlag(BOOL bModified)
{
    // The base sets the flag first, so an observer that asks the document sees the new value.
    CDocument::SetModifiedFlag(bModified);
    // By index on the live list, so that an observer may remove observers while it is called.
    for (INT_PTR i = 0; i < m_DocumentObservers.GetSize(); ++i)
    {
        if (CDocumentNotify* observer = m_DocumentObservers.GetAt(i))
            observer->Call(this);
    }
}

void CTreeDocument::AddDocumentObserver(CDocumentNotify* pObserver)
{
    m_DocumentObservers.Add(pObserver);
}

int CTreeDocument::RemoveDocumentObserverAt(int index, int bDelete)
{
    if (index < 0 || index >= m_DocumentObservers.GetSize())
        return 0;
    CDocumentNotify* observer = m_DocumentObservers.GetAt(index);
    // Out of the list before it is deleted, so this slot holds no dead pointer while the
    // observer's destructor runs.
    m_DocumentObservers.RemoveAt(index);
    if (bDelete)
        delete observer;
    return 1;
}

int CTreeDocument::RemoveDocumentObserver(CDocumentNotify* pObserver, int bDelete)
{
    for (INT_PTR i = 0; i < m_DocumentObservers.GetSize(); ++i)
    {
        // Only the first match goes; an observer added twice keeps its second slot.
        if (m_DocumentObservers.GetAt(i) == pObserver)
            return RemoveDocumentObserverAt(static_cast<int>(i), bDelete);
    }
    return 0;
}

void CTreeDocument::ForEachDocumentObserver(const std::function<void(CDocumentNotify*)>& function)
{
    for (INT_PTR i = 0; i < m_DocumentObservers.GetSize(); ++i)
        function(m_DocumentObservers.GetAt(i));
}

int CTreeDocument::OnEntryChanged(CTreeEntry* pEntry)
{
    FireEntryChanged(pEntry);
    return 1;
}

int CTreeDocument::CountEntries()
{
    CspCountElements counter;
    AcceptVisitor(&counter);
    return counter.GetCount();
}

CTreeEntry* FindEntryByGlobalId(CTreeDocument* pDocument, int localId)
{
    if (pDocument == nullptr)
        return nullptr;
    CTreeEntry* root = pDocument->GetRootEntry();
    if (root == nullptr)
        return nullptr;
    // The stride is a long long, so the product is 64-bit: number 2048 gives 2147483648, which an
    // int cannot hold. With number 2 and local id 5, the offset is 2097152 and the target 2097157.
    const long long offset = pDocument->GetDocumentNumber() * GlobalIdStride;
    const long long target = localId + offset;
    CTreeEntry* found = nullptr;
    ForEachInSubtree(root,
                     [&](CTreeEntry* pEntry)
                     {
                         // The first match stays the result, even if the walk calls again for
                         // further records.
                         if (found != nullptr)
                             return false;
                         if (LocalIdOf(pEntry) + offset == target)
                         {
                             found = pEntry;
                             return false;
                         }
                         return true;
                     });
    if (found != nullptr)
        return found;
    if (IsValidPtr(root) && root->GetDataNote() != nullptr && root->GetDataNote()->GetId() == localId)
        return root;
    return nullptr;
}

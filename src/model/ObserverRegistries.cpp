/*
 * Keeps six separate registries of observers, four for tree entries and two for documents, and
 * passes events on to them. Subscribing wraps a callback in a record stored under a key made from
 * the subscriber's address, and the registry owns that record. An event then reaches the records
 * in one of two ways: the Fire functions run each callback, while the Notify functions hand each
 * record to a function of the caller. No lock guards the registries, so calls from several threads
 * must be kept apart by the callers.
 */
#include "model/ObserverRegistries.h"

#include "foundation/text/html/IdentifierTexts.h"
#include "platform/Maps.h"

#include <vector>

namespace
{
// One registry: observer records by the subscriber's key. It lives from its first use
// to the end of the program and deletes the records it still holds.
template <class TNotify> class ObserverRegistry
{
public:
    ObserverRegistry() = default;
    // A copy would hold the same record pointers, and both registries would delete them.
    ObserverRegistry(const ObserverRegistry&) = delete;
    ObserverRegistry& operator=(const ObserverRegistry&) = delete;
    ~ObserverRegistry()
    {
        // The map frees only its own entries, not the objects they point to, so the records are
        // deleted one by one.
        POSITION position = m_Records.GetStartPosition();
        while (position != nullptr)
        {
            CString key;
            TNotify* record = nullptr;
            m_Records.GetNextAssoc(position, key, record);
            delete record;
        }
    }

    // Takes over the record, which must be a new one: a record already stored under the key is
    // deleted before the new pointer replaces it. Each key therefore has at most one subscription
    // per registry.
    void Subscribe(TNotify* pRecord, const CString& key)
    {
        TNotify* previous = nullptr;
        if (m_Records.Lookup(key, previous))
            delete previous;
        m_Records.SetAt(key, pRecord);
    }

    int Remove(const CString& key)
    {
        TNotify* record = nullptr;
        if (!m_Records.Lookup(key, record))
            return 0;
        // The entry goes before the record is deleted, so a destructor that looks into the
        // registry no longer finds it.
        m_Records.RemoveKey(key);
        delete record;
        return 1;
    }

    // The keys are taken first, so that callbacks may subscribe and unsubscribe.
    void ForEach(const std::function<void(TNotify*, const CString&)>& function) const
    {
        // Walking the map directly would break as soon as a callback changed it, because the
        // position could then point to an entry that is gone.
        std::vector<CString> keys;
        POSITION position = m_Records.GetStartPosition();
        while (position != nullptr)
        {
            CString key;
            TNotify* record = nullptr;
            m_Records.GetNextAssoc(position, key, record);
            keys.push_back(key);
        }
        for (const CString& key : keys)
        {
            // Looked up again because an earlier callback may have changed the registry. With keys
            // A, B, C, if A's callback unsubscribes B, the lookup for B fails and C is next. A
            // record replaced meanwhile is called in its new form, and a key added during the
            // round waits for the next one.
            TNotify* record = nullptr;
            if (m_Records.Lookup(key, record))
                function(record, key);
        }
    }

private:
    CTypedPtrMap<CMapStringToOb, CString, TNotify*> m_Records{10};
};

using EntryRegistry = ObserverRegistry<CTreeEntryNotify>;
using DocumentRegistry = ObserverRegistry<CDocumentNotify>;

// This and the following accessors each own a separate static registry, built at its first use. A
// subscriber can therefore be in several of them under the same key, and leaving one does not
// affect the others.
EntryRegistry& EntryChangedRegistry()
{
    static EntryRegistry registry;
    return registry;
}

EntryRegistry& EntryDeletedRegistry()
{
    static EntryRegistry registry;
    return registry;
}

EntryRegistry& EntryContentChangedRegistry()
{
    static EntryRegistry registry;
    return registry;
}

EntryRegistry& SelectionChangedRegistry()
{
    static EntryRegistry registry;
    return registry;
}

DocumentRegistry& DocumentClosedRegistry()
{
    static DocumentRegistry registry;
    return registry;
}

DocumentRegistry& DocumentOpenedRegistry()
{
    static DocumentRegistry registry;
    return registry;
}

// The key depends only on the subscriber, not on the callback. If one object subscribes twice to
// the same event, the second callback replaces the first; an object that needs two reactions has
// to combine them in one callback.
void SubscribeEntry(EntryRegistry& registry, const TreeEntryCallback& callback, CObject* pSubscriber)
{
    auto* record = new CTreeEntryNotify(callback, pSubscriber); // owned by the registry
    registry.Subscribe(record, PtrKeyStr(pSubscriber));
}

void SubscribeDocument(DocumentRegistry& registry, const DocumentCallback& callback, CObject* pSubscriber)
{
    auto* record = new CDocumentNotify(callback, pSubscriber); // owned by the registry
    registry.Subscribe(record, PtrKeyStr(pSubscriber));
}

// A null subscriber is ignored, and no answer tells whether a subscription was found. A subscriber
// should leave before it is destroyed, since its callback otherwise stays registered and is still
// called.
void UnsubscribeEntry(EntryRegistry& registry, CObject* pSubscriber)
{
    if (pSubscriber != nullptr)
        registry.Remove(PtrKeyStr(pSubscriber));
}

// Entry callbacks take a second argument, which is always null on this path; a caller that wants
// to pass one uses the matching Notify function and calls the record itself.
void FireEntry(const EntryRegistry& registry, CTreeEntry* pEntry)
{
    registry.ForEach([pEntry](CTreeEntryNotify* pNotify, const CString&) { pNotify->Call(pEntry, nullptr); });
}

void FireDocument(const DocumentRegistry& registry, CTreeDocument* pDocument)
{
    registry.ForEach([pDocument](CDocumentNotify* pNotify, const CString&) { pNotify->Call(pDocument); });
}
} // namespace

void SubscribeEntryChanged(const TreeEntryCallback& callback, CObject* pSubscriber)
{
    SubscribeEntry(EntryChangedRegistry(), callback, pSubscriber);
}

void SubscribeEntryDeleted(const TreeEntryCallback& callback, CObject* pSubscriber)
{
    SubscribeEntry(EntryDeletedRegistry(), callback, pSubscriber);
}

void SubscribeEntryContentChanged(const TreeEntryCallback& callback, CObject* pSubscriber)
{
    SubscribeEntry(EntryContentChangedRegistry(), callback, pSubscriber);
}

void SubscribeSelectionChanged(const TreeEntryCallback& callback, CObject* pSubscriber)
{
    SubscribeEntry(SelectionChangedRegistry(), callback, pSubscriber);
}

void SubscribeDocumentClosed(const DocumentCallback& callback, CObject* pSubscriber)
{
    SubscribeDocument(DocumentClosedRegistry(), callback, pSubscriber);
}

void SubscribeDocumentOpened(const DocumentCallback& callback, CObject* pSubscriber)
{
    SubscribeDocument(DocumentOpenedRegistry(), callback, pSubscriber);
}

void UnsubscribeEntryChanged(CObject* pSubscriber)
{
    UnsubscribeEntry(EntryChangedRegistry(), pSubscriber);
}

void UnsubscribeEntryDeleted(CObject* pSubscriber)
{
    UnsubscribeEntry(EntryDeletedRegistry(), pSubscriber);
}

void UnsubscribeSelectionChanged(CObject* pSubscriber)
{
    UnsubscribeEntry(SelectionChangedRegistry(), pSubscriber);
}

// Unlike the three functions above, this one and the two below take the finished key, which must
// be the same PtrKeyStr text that subscribing made from the subscriber. They answer 1 when a
// subscription was removed and 0 when there was none.
int UnsubscribeEntryContentChanged(const CString& key)
{
    return EntryContentChangedRegistry().Remove(key);
}

int UnsubscribeDocumentClosed(const CString& key)
{
    return DocumentClosedRegistry().Remove(key);
}

int UnsubscribeDocumentOpened(const CString& key)
{
    return DocumentOpenedRegistry().Remove(key);
}

// Runs no callback by itself: the function receives each record with its key and decides whether
// and how to call it, for example to leave out one subscriber.
void NotifyEntryChanged(const TreeEntryNotifyFunction& function)
{
    EntryChangedRegistry().ForEach(function);
}

void NotifyEntryDeleted(const TreeEntryNotifyFunction& function)
{
    EntryDeletedRegistry().ForEach(function);
}

void NotifyEntryContentChanged(const TreeEntryNotifyFunction& function)
{
    EntryContentChangedRegistry().ForEach(function);
}

void NotifySelectionChanged(const TreeEntryNotifyFunction& function)
{
    SelectionChangedRegistry().ForEach(function);
}

void NotifyDocumentClosed(const DocumentNotifyFunction& function)
{
    DocumentClosedRegistry().ForEach(function);
}

void NotifyDocumentOpened(const DocumentNotifyFunction& function)
{
    DocumentOpenedRegistry().ForEach(function);
}

// Runs the callbacks before it returns, so whatever they do to the entry has happened when the
// caller goes on.
void FireEntryChanged(CTreeEntry* pEntry)
{
    FireEntry(EntryChangedRegistry(), pEntry);
}

// The callbacks receive the entry pointer itself, so the entry must still exist when this is
// called.
void FireEntryDeleted(CTreeEntry* pEntry)
{
    FireEntry(EntryDeletedRegistry(), pEntry);
}

void FireEntryContentChanged(CTreeEntry* pEntry)
{
    FireEntry(EntryContentChangedRegistry(), pEntry);
}

void FireSelectionChanged(CTreeEntry* pEntry)
{
    FireEntry(SelectionChangedRegistry(), pEntry);
}

// The document must likewise stay alive until this returns, as each callback is given its pointer.
void FireDocumentClosed(CTreeDocument* pDocument)
{
    FireDocument(DocumentClosedRegistry(), pDocument);
}

void FireDocumentOpened(CTreeDocument* pDocument)
{
    FireDocument(DocumentOpenedRegistry(), pDocument);
}

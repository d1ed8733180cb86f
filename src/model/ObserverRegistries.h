#pragma once
// The program-wide registries of change observers. An object subscribes a callback
// under its own address, formatted with PtrKeyStr; the tree model calls every
// subscriber of a registry when a record changes, is deleted or changes its content,
// when the selection changes and when a document is entered or left. A registry owns
// its observer records; one subscriber has at most one record in a registry.

#include "model/DocumentNotify.h"
#include "model/TreeEntryNotify.h"
#include "platform/CString.h"

#include <functional>

class CTreeDocument;
class CTreeEntry;

// A second subscription of the same subscriber replaces the first.
void SubscribeEntryChanged(const TreeEntryCallback& callback, CObject* pSubscriber);
void SubscribeEntryDeleted(const TreeEntryCallback& callback, CObject* pSubscriber);
void SubscribeEntryContentChanged(const TreeEntryCallback& callback, CObject* pSubscriber);
void SubscribeSelectionChanged(const TreeEntryCallback& callback, CObject* pSubscriber);
void SubscribeDocumentClosed(const DocumentCallback& callback, CObject* pSubscriber);
void SubscribeDocumentOpened(const DocumentCallback& callback, CObject* pSubscriber);

// Nothing for a null subscriber or one that is not subscribed.
void UnsubscribeEntryChanged(CObject* pSubscriber);
void UnsubscribeEntryDeleted(CObject* pSubscriber);
void UnsubscribeSelectionChanged(CObject* pSubscriber);
// By the subscriber's own key; 0 when the key is not subscribed.
int UnsubscribeEntryContentChanged(const CString& key);
int UnsubscribeDocumentClosed(const CString& key);
int UnsubscribeDocumentOpened(const CString& key);

// Calls the function for every observer record of the registry with its key, in the
// registry's order. Records that leave the registry meanwhile are skipped.
using TreeEntryNotifyFunction = std::function<void(CTreeEntryNotify* pNotify, const CString& key)>;
using DocumentNotifyFunction = std::function<void(CDocumentNotify* pNotify, const CString& key)>;
void NotifyEntryChanged(const TreeEntryNotifyFunction& function);
void NotifyEntryDeleted(const TreeEntryNotifyFunction& function);
void NotifyEntryContentChanged(const TreeEntryNotifyFunction& function);
void NotifySelectionChanged(const TreeEntryNotifyFunction& function);
void NotifyDocumentClosed(const DocumentNotifyFunction& function);
void NotifyDocumentOpened(const DocumentNotifyFunction& function);

// The firings of the tree model: every subscriber's callback with (record, null) or
// with the document.
void FireEntryChanged(CTreeEntry* pEntry);
void FireEntryDeleted(CTreeEntry* pEntry);
void FireEntryContentChanged(CTreeEntry* pEntry);
void FireSelectionChanged(CTreeEntry* pEntry);
void FireDocumentClosed(CTreeDocument* pDocument);
void FireDocumentOpened(CTreeDocument* pDocument);

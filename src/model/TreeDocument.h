#pragma once
// The document that holds one tree of records: it numbers the records, links to the
// document above it in a chain of documents, carries the busy flag, answers the hooks
// that records forward to it and sends the view hints of the tree.

#include "model/TreeControl.h"
#include "platform/Arrays.h"
#include "platform/Document.h"
#include "platform/Maps.h"
#include "platform/Sync.h"

#include <functional>

class CDocumentNotify;
class CSpider;
class CTreeEntry;
class CView;

class CTreeDocument : public CDocument
{
    DECLARE_DYNCREATE(CTreeDocument)
public:
    CTreeDocument();
    ~CTreeDocument() override;

    // The document-entered observers hear of a new document.
    BOOL OnNewDocument() override;
    // After the read, the root record binds and numbers the whole tree; then the
    // document-entered observers hear of it.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // The document-left observers hear of it; the closing flag is set under the
    // document lock, then the document closes.
    void OnCloseDocument() override;
    // Every document observer is called, also when the flag did not change.
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    // Views save pending form input first; 0 without frame or when the document may
    // not be closed.
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    // Asks whether to save a modified document: Yes saves (its result), No keeps the
    // changes unsaved (1), Cancel keeps the document open (0).
    BOOL SaveModified() override;

    virtual CObject* GetNamedObject(int number);
    virtual int RemoveNamedObject(const CString& name, int bDelete);
    virtual int RemoveNamedObjectEntry(CObject* pObject);
    virtual void GetObjectNames(CStringArray& names);
    virtual void ForEachNamedObject(const std::function<void(CObject*, const CString&)>& function);
    // The document owns its named objects: it deletes the one the name held before
    // and, when it is destroyed, all of them.
    void SetNamedObject(const CString& name, CObject* pObject);

    virtual int RemoveDocumentObserverAt(int index, int bDelete);
    virtual int RemoveDocumentObserver(CDocumentNotify* pObserver, int bDelete);
    virtual void ForEachDocumentObserver(const std::function<void(CDocumentNotify*)>& function);
    // The list does not own its observers; the remove operations delete on request.
    void AddDocumentObserver(CDocumentNotify* pObserver);

    // Clears the pending flag and tells the main window, when there is one.
    virtual void NotifyDocumentChanged();
    // Hooks that records forward to; the tree document leaves them empty or answers 1.
    virtual void SetCurrentEntry(CTreeEntry* pEntry);
    virtual int OnEntryChanged(CTreeEntry* pEntry);
    virtual int IsEntryEditable(CTreeEntry* pEntry);
    virtual int IsDragDropAllowed();
    virtual int CountEntries();
    virtual void DeleteLater(CTreeEntry* pEntry, CObArray* pParentArray, int count);
    virtual void ValueHook(CTreeEntry* pEntry, int value, CTreeEntry* pSource);
    virtual void EditHook(CTreeEntry* pEntry, CObject* pSource);

    virtual int GetSpare();
    virtual void SetSpare(int value);
    virtual int GetIdCounter();
    virtual void SetIdCounter(int value);
    virtual int GetDocumentNumber();
    virtual void SetDocumentNumber(int value);
    virtual CTreeDocument* GetParentDocument();
    virtual void SetParentDocument(CTreeDocument* pDocument);
    virtual int GetSpare2();
    virtual void SetSpare2(int value);
    virtual int GetBusy();
    virtual void SetBusy(int busy);

    // Raises the id counter to the id; never lowers it.
    virtual void CheckID(int id);
    // The id counter goes up by one and is answered, so a fresh document hands out 1 first.
    virtual int GetNextID();

    virtual void SetRootEntry(CObject* pEntry);
    virtual void InsertIntoTree(ITreeControl* pTree);
    virtual int QueryHook(CTreeEntry* pEntry, CTreeEntry* pSource, int value);
    virtual void NoticeHook(CTreeEntry* pEntry, CTreeEntry* pSource, int value);
    virtual void AcceptPathVisitor(const CString& path, CSpider* pVisitor);
    virtual int GetPending();
    virtual void SetPending(int pending);
    virtual void AcceptVisitor(CSpider* pVisitor);
    virtual CTreeEntry* GetRootEntry();
    virtual void ReplaceRootEntry(CObject* pEntry);

    // The view-hint senders; each does nothing without the records it needs.
    virtual void NotifyAddedBehind(CTreeEntry* pParent, CTreeEntry* pPredecessor, CTreeEntry* pNewEntry,
                                   int value, CView* pSender = nullptr);
    virtual void NotifyAddedChild(CTreeEntry* pParent, CTreeEntry* pNewEntry, int value,
                                  CView* pSender = nullptr);
    virtual void UpdateDelete(CTreeEntry* pEntry, CView* pSender = nullptr);
    virtual void NotifyMark(CTreeEntry* pEntry, int activate, CView* pTargetView, CView* pSender = nullptr);
    virtual void NotifyModified(CTreeEntry* pEntry, CView* pSender = nullptr);

    // Set once the document began to close; records then skip walks over the whole
    // project from their destructors.
    int GetClosing();

private:
    int m_Spare = 0;
    int m_IdCounter = 0;
    // Global ids of the records are local id + number * 0x100000.
    int m_DocumentNumber = 0;
    CTreeDocument* m_pParentDocument = nullptr;
    int m_Spare2 = 0;
    int m_Busy = 0;
    int m_Pending = 0;
    CMapStringToOb m_NamedObjects{10};
    CTypedPtrArray<CObArray, CDocumentNotify*> m_DocumentObservers;
    int m_Closing = 0;
    CMutex m_DocumentLock;
};

// The top of the document chain: the first document without a parent document or
// whose link points to itself. A looping chain answers the last document before the
// first repeat.
CTreeDocument* GetTopDocument(CTreeDocument* pDocument);
// The record whose global id is the local id + the document's number * 0x100000.
CTreeEntry* FindEntryByGlobalId(CTreeDocument* pDocument, int localId);
// Hint 14 to every view, under the wait cursor: may the current edit be left? 0 without
// document or when a view refused by throwing a framework exception.
int RefreshAllTreeViews(CTreeDocument* pDocument);

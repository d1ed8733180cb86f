#pragma once
// The base of every record of a project tree. A record links to its parent, to the
// parent's child array that holds it and to its document, owns its data note and,
// through the child arrays its class declares, its child records. Record classes
// implement their behaviour by overriding the virtual operations below.

#include "model/TreeControl.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Maps.h"
#include "platform/Object.h"

#include <functional>
#include <memory>

class CCmdUI;
class CDataNote;
class CMenu;
class COleDataObject;
class COleDataSource;
class CProgressSpider;
class CPropertySort;
class CSpider;
class CToTop;
class CTreeDocument;
class CTreeEntryNotify;
class TiXmlElement;

class CTreeEntry : public CObject
{
    DECLARE_SERIAL(CTreeEntry)
public:
    CTreeEntry();
    ~CTreeEntry() override;

    // The named-object map, keyed by name.
    virtual CObject* GetNamedObject(int number);
    virtual int RemoveNamedObject(const CString& name, int bDelete);
    // With null, removes the first entry that holds null.
    virtual int RemoveNamedObjectEntry(CObject* pObject);
    virtual void GetObjectNames(CStringArray& names);
    virtual void ForEachNamedObject(const std::function<void(CObject*, const CString&)>& function);

    virtual CString GetIconFile();
    virtual CString GetName();
    // 0 without document; else the document makes the record its current one.
    virtual int MakeCurrent();
    // A source object edited the record: its document, its observers and its views learn of it.
    virtual void NotifyEdited(CObject* pSource);
    // Gives the record its note and id from its document, or raises the document's
    // id counter to the note's id; nothing without document.
    virtual void CheckDataNote();
    virtual void CheckDataNoteInSubtree();
    virtual int IsEditable();
    // Answers the document's entry-changed answer, 1 without document.
    virtual int SetModified();
    virtual int AskDocument(int value);
    virtual void TellDocument(int value);

    virtual int AcceptFromTop(CSpider* pVisitor);
    virtual int AcceptPathFromTop(const CString& path, CSpider* pVisitor);
    virtual int SendToAncestors(CToTop* pVisitor);
    virtual int RunWithProgress(CProgressSpider* pVisitor);
    virtual int Accept(CSpider* pVisitor);
    virtual int AcceptChildren(CSpider* pVisitor);
    virtual int AcceptPath(const CString& path, CSpider* pVisitor);
    virtual int AcceptToTop(CToTop* pVisitor);
    virtual int DispatchVisitor(CSpider* pVisitor);

    // Containers put each of their child arrays into the tree with InsertItemsOfArray.
    virtual void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand);
    // Puts every visible record of the array under the item.
    virtual void InsertItemsOfArray(CObArray* pArray, ITreeControl* pTree, HTREEITEM hItem, int expand);
    // Record classes put themselves into the tree with InsertThisIntoTree.
    virtual void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand);

    virtual CTreeEntry* AddCopyOf(CObject* pSource);
    virtual int IsSameContentAs(CObject* pOther);
    // Containers answer with FindVisiblePredecessor over their child arrays.
    virtual CTreeEntry* GetVisiblePredecessor(CObject* pChild);
    virtual CObArray* GetChildArrayByTypeName(const CString& typeName);
    virtual CString GetChildArrayTypeName(CObArray* pArray);
    virtual CMenu* GetContextMenu();
    virtual void DocumentHook(int value);
    virtual CTreeEntry* Clone();
    virtual CTreeEntry* CloneSafe();

    // The top of the document chain above the record's document, cached.
    virtual CTreeDocument* GetRootDocument();
    // Binds the record (containers: and every child) to the document and clears the
    // root cache; a tree document gives the record its note.
    virtual void SetDocument(CObject* pDocument);
    // Sets the link only.
    virtual CTreeDocument* SetDocumentOnly(CObject* pDocument);
    // The record's own document, else the first one above it.
    virtual CTreeDocument* GetDocument();

    virtual int GetMarked();
    virtual void SetMarked(int marked);
    // Empty hooks: Delete calls OnRemoved after the record left its parent's array;
    // AttachAsChild and InsertAsChildAt call OnAttached last.
    virtual void OnRemoved();
    virtual void OnAttached();
    virtual int OnCommand(UINT commandId);
    virtual void OnCopyCreated();
    // The double-click hook of the project tree, which afterwards expands or collapses
    // the item when GetExpandOnDoubleClick answers 1. The base sets that flag; documents
    // and folders flip their own mark instead, so their items stay as they are.
    virtual void ToggleMark();
    virtual void OnDeleted();
    virtual int PasteFromDataObject(COleDataObject* pDataObject, int dropEffect, CTreeDocument* pDocument);
    virtual void Paste();
    virtual void Copy();
    virtual void NotifyChanged(CObject* pSnapshot);
    virtual void OnInserted();
    virtual void OnCreated();
    virtual void NotifyContentChanged();
    virtual int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI);
    virtual void Synchronize();
    virtual void SetDataNoteIdIfUnset(int id);
    virtual int HasChildItems(int visibleOnly);
    virtual void OnCountSubtree();

    virtual int IsNew();
    virtual void SetNew(int isNew);
    virtual CTreeEntry* GetParent();
    virtual void SetParent(CTreeEntry* pParent);
    virtual CObArray* GetParentArray();
    virtual void SetParentArray(CObArray* pArray);
    virtual int GetSpare();
    virtual void SetSpare(int value);
    virtual int CanContain(CObject* pObject);

    virtual CString GetDisplayName();
    virtual CString GetQualifiedName();
    virtual CString GetHelpPage();
    virtual int GetImageIndex();
    virtual CString GetReferenceText();
    virtual COLORREF GetColour();
    virtual CString GetReferenceName();
    virtual void OnBeforeTreeInsert(ITreeControl* pTree, HTREEITEM hItem, int expand);
    virtual void OnCloneLoading();
    virtual CString GetTypeNameCopy();

    virtual int ReadChildArrayAsSort(CArchive& ar, CPropertySort*& pSort, int withChildren);
    virtual int ReadChildrenInto(CArchive& ar, CObArray* pArray, int withChildren);
    virtual int ReadChildArray(CArchive& ar, CObArray*& pArray, int withChildren);
    virtual int ReadPropertySort(CArchive& ar, CPropertySort*& pSort, int withChildren);
    virtual int FillDataSource(COleDataSource* pDataSource);
    virtual int WritePropertySortAsArray(CArchive& ar, CPropertySort*& pSort, int withChildren);
    virtual int WriteChildArrayOf(CArchive& ar, CObArray* pArray, int withChildren);
    virtual int WriteChildArray(CArchive& ar, CObArray*& pArray, int withChildren);
    virtual int WritePropertySort(CArchive& ar, CPropertySort*& pSort, int withChildren);

    virtual int RemoveDestroyObserverAt(int index, int bDelete);
    virtual int RemoveDestroyObserver(CTreeEntryNotify* pObserver, int bDelete);
    virtual void ForEachDestroyObserver(const std::function<void(CTreeEntryNotify*)>& function);
    virtual int RemoveChangeObserverAt(int index, int bDelete);
    virtual int RemoveChangeObserver(CTreeEntryNotify* pObserver, int bDelete);
    virtual void ForEachChangeObserver(const std::function<void(CTreeEntryNotify*)>& function);
    virtual int GetNotify();
    virtual void SetNotify(int notify);

    virtual CString GetFieldText(const CString& fieldName);
    virtual void ReplacePlaceholders(CString& text);
    // Fills the "<<name>>" placeholders of the RTF text from the record and its
    // ancestors; with markUnknown, placeholders that no record knows stay as they are.
    virtual void GetRtfFieldTemplate(CString& text, int markUnknown);
    virtual int SetFieldText(const CString& fieldName, const CString& value);
    // 1 once no worker thread runs; 0 when they still run after 2 s, so that the
    // record's files are neither deleted nor dragged while a worker may use them.
    virtual int WaitUntilIdle();
    virtual int CanDelete();
    virtual int CanDrag();
    virtual int IsVisible();
    // The document's busy flag; GetBusy answers 1 without document.
    virtual void SetBusy(int busy);
    virtual int GetBusy();
    virtual UINT GetClipboardFormat();
    virtual int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent);
    virtual int CanPaste(COleDataObject* pDataObject, int keyState);
    virtual int SaveToXML(TiXmlElement* pElement, const CString& typeName);
    // Takes ownership of the note; the old one is deleted.
    virtual void SetDataNote(CDataNote* pNote);
    virtual CString GetTypeName();
    virtual int GetEditing();
    virtual void SetEditing(int editing);
    virtual int GetPathNames(CStringArray& names);
    virtual CRuntimeClass* GetFormViewClass();
    virtual void OnPrepareMove();

    // Hooks of the project tree view; empty in the base unless said otherwise. When a
    // record becomes the selected one, each of its ancestors hears of it, parent first.
    virtual void OnChildActivated(CTreeEntry* pChild);
    virtual void OnSelected();
    // The selection left the record, or its item was collapsed with the selection below.
    virtual void OnDeselected();
    // A form's values were taken into the record, changed or not; g_bCommittingForm is set.
    virtual void OnFormTaken(CObject* pForm);
    // A commit changed the record, which is marked modified by now.
    virtual void OnAfterCommit();
    // A commit changed nothing, or was forced: the document has the say (IsEditable).
    virtual int OnUnchangedCommit();
    // Files dropped on the tree while the record is selected: each file is offered up
    // the tree, so that the record or the nearest container above it makes a document of
    // it. Folders are passed by. Answers how many documents were made.
    virtual int OnDropFiles(const CStringArray& paths);

    CDataNote* GetDataNote() const { return m_DataNote; }
    // The base marked flag, which the base ToggleMark sets: whether a double click on the
    // record's item expands or collapses it. Records that keep a mark of their own
    // answer GetMarked from it and leave this flag alone.
    int GetExpandOnDoubleClick() const { return m_Marked; }
    // The record's own document link, without looking above.
    CTreeDocument* GetDocumentLink() const { return m_pDocument; }

    // Reads the source's archive image into this record, which should be a new record
    // of the source's class: its children come along as new records linked to this one,
    // and the new-entry flag is the source's. 0 for a null source.
    int CopyContentFrom(CTreeEntry* pSource);
    // Both archive images, children included, have the same bytes; false when one is null.
    static bool IsSameContent(CObject* pEntry, CObject* pOther);

    // The clipboard text: the record's element under "Root" in an XML document of its own,
    // written inside a ClipboardXmlScope.
    CString BuildClipboardXml();

    // Links the entry as the last child of the parent. A null array is created and
    // stored in the parent's member. With notifyViews the root document's views learn
    // of the insertion.
    static void AttachAsChild(CTreeEntry* pEntry, CObArray*& pArray, CTreeEntry* pParent, int notifyViews);
    // The same at the index (at most the end); nothing without parent.
    static void InsertAsChildAt(CTreeEntry* pEntry, CObArray*& pArray, CTreeEntry* pParent, int notifyViews,
                                int index);
    // Takes the record out of its parent's array without destroying it; nothing when
    // it is not there.
    void RemoveFromParent();
    // Deletes every element in index order, each slot emptied first, then empties the array.
    static void DeleteChildEntries(CObArray* pArray);
    // A record a read put into a list where it does not belong, already taken out of that
    // list: it leaves the tree, its own document link and those below it cleared, and goes
    // to the archive, which deletes it when it is done. By then the record it was read
    // for, that record's lists and the document may be gone, and its destructor must
    // reach none of them. Any other object goes to the archive as it is.
    static void DropReadRecord(CArchive& ar, CObject* pElement);
    // Takes the record out of its parent's array and destroys it; 0, changing nothing,
    // when it is not there. The caller must not use the pointer after an answer of 1.
    int Delete();
    // The record's index in its parent's array; -1 when it is not there.
    int Position();
    // How many ancestors, counted from the root down, the two records share.
    static int CommonAncestorDepth(CTreeEntry* pEntry, CTreeEntry* pOther);

    // Gives the item an empty placeholder child, when it has no children, so that its
    // expand button shows and the children are filled on expansion.
    static void AddPlaceholderChildItem(ITreeControl* pTree, HTREEITEM hItem);
    // Fills the top-level item of this record anew.
    void RefreshTreeItem(ITreeControl* pTree);
    static void CollapseAndRefreshTreeItem(CTreeEntry* pEntry);

    // Runs at most once and only while notifications are on: the destroy observers hear
    // of every descendant, last to first, then of the record. The destructor runs it first.
    void NotifyDestroyed();
    // The observer lists do not own their observers; the remove operations delete on request.
    void AddDestroyObserver(CTreeEntryNotify* pObserver);
    void AddChangeObserver(CTreeEntryNotify* pObserver);

protected:
    // The bodies that record classes share for their own child arrays.
    void InsertThisIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand);
    static int HasChildren(const CObArray* pArray);
    // Walks the array from index 0 and keeps the last visible element before the
    // child in pPredecessor; answers whether the child was met. A container with
    // several arrays goes on with its next array until the child is met.
    static BOOL FindVisiblePredecessor(const CObArray* pArray, CObject* pChild, CTreeEntry*& pPredecessor);
    static void SetDocumentOfChildren(CObArray* pArray, CObject* pDocument);
    // For classes with no state of their own to reset when a clone is read.
    void DropDataNote();
    // The record's named objects, a table made with the first use: a record seldom has
    // any, and a large project would pay for an empty table with every record.
    CMapStringToOb& NamedObjects();
    // Hands the visitor to every valid record of the array, in order; their answers are ignored.
    static void AcceptEachChild(const CObArray* pArray, CSpider* pVisitor);
    // The bodies that record classes share for the clipboard: the format registered
    // under the type name with "_xml" appended, and the copy of the record to it.
    UINT GetTypeClipboardFormat();
    void CopyThisToClipboard();

    // The record's own observers, made with the first of them: few records have any, and
    // a large project would pay for two empty lists with every record.
    struct ObserverLists
    {
        CTypedPtrArray<CObArray, CTreeEntryNotify*> destroy;
        CTypedPtrArray<CObArray, CTreeEntryNotify*> change;
    };
    ObserverLists& Observers();

    CDataNote* m_DataNote = nullptr;
    int m_Marked = 0;
    // Not archived; copies take it from their source explicitly.
    int m_New = 0;
    CTreeEntry* m_Parent = nullptr;
    CObArray* m_ParentObArray = nullptr;
    int m_Spare = 0;
    int m_Notify = 1;
    int m_Editing = 0;
    int m_DestroyedNotified = 0;
    std::unique_ptr<CMapStringToOb> m_pNamedObjects;
    CTreeDocument* m_pDocument = nullptr;
    CTreeDocument* m_pRootDocument = nullptr;
    std::unique_ptr<ObserverLists> m_pObservers;
};

// The first document bound to the record or to one above it; null when there is none.
CTreeDocument* FindTreeDocument(CTreeEntry* pEntry);

// 1 while the project tree takes a form's values into its record, so that what the
// record does on a change can tell a form's commit from a command's edit.
extern int g_bCommittingForm;

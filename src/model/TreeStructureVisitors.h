#pragma once
// Down-walks that move, copy, expand and re-reference records. Values with a getter
// and a setter are the ones sender and answerer exchange through the visitor; the
// others are plain members. Each visitor lives for one walk on its sender's stack.

#include "model/VisitorTypes.h"
#include "platform/Arrays.h"

class CTreeDocument;
class CTreeEntry;
class IProjectTreeView;

// Sent to a dragged record with the drop target as Sought: Found becomes 1 when the
// target is the record or lies below it.
class CEnthaelt : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual int GetFound();
    virtual void SetFound(int found);
    virtual CTreeEntry* GetSought();
    virtual void SetSought(CTreeEntry* pSought);

private:
    int m_Found = 0;
    CTreeEntry* m_pSought = nullptr;
};

// Every record runs its OnPrepareMove before a dragged record is moved.
class CPrepareMove : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

// The project tree view's expand command, carrying the view.
class CExpandTreeEntry : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual IProjectTreeView* GetTreeView();
    virtual void SetTreeView(IProjectTreeView* pTreeView);

private:
    IProjectTreeView* m_pTreeView = nullptr;
};

// Collects the reference names offered for a key ("WebUserAuswahl", "FormularlayoutAuswahl").
class CReferenzCombobox : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetKey();
    virtual void SetKey(const CString& key);
    virtual CStringArray* GetValues();
    virtual void SetValues(CStringArray* pValues);

private:
    CString m_Key;
    CStringArray* m_pValues = nullptr;
};

// Gives every record of a pasted subtree a new id of the target document and collects
// the pairs (CCollectTreeReference) of old and new ids.
class CspCollectReference : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CTreeDocument* GetTargetDocument();
    virtual void SetTargetDocument(CTreeDocument* pDocument);
    virtual CObArray* GetIdPairs();
    virtual void SetIdPairs(CObArray* pIdPairs);

private:
    CTreeDocument* m_pTargetDocument = nullptr;
    CObArray* m_pIdPairs = nullptr;
};

// Lets the pasted records move their references from the old ids to the new ones.
class CspRenewReference : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CObArray* GetIdPairs();
    virtual void SetIdPairs(CObArray* pIdPairs);

private:
    CObArray* m_pIdPairs = nullptr;
};

// Every record of a pasted subtree runs its OnCopyCreated once it is linked.
class CspCopyCreated : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

// The last step of a paste.
class CSaveAll : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

// Tells the records of a project that a record is gone, so they drop references to it.
class CTreeEntryDeleted : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CTreeEntry* GetDeletedEntry();
    virtual void SetDeletedEntry(CTreeEntry* pEntry);

private:
    CTreeEntry* m_pDeletedEntry = nullptr;
};

// A referenced record changed the name under which it is referenced.
class CVerweisChanged : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetNewName();
    virtual void SetNewName(const CString& name);
    virtual CString GetOldName();
    virtual void SetOldName(const CString& name);
    virtual CString GetReferenceKey();
    virtual void SetReferenceKey(const CString& key);

private:
    CString m_NewName;
    CString m_OldName;
    CString m_ReferenceKey;
};

// Sent over a project after it was created or opened: folders and archives reconcile
// themselves with their directories.
class CCheckChildren : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

// Sent over the active project with the keyword of a search result row.
class CMarkIndexEintrag : public CSpider
{
    DECLARE_VISITOR_TYPE()
    CString Keyword;
};

#pragma once
// The view hints of the tree model: the hint numbers that UpdateAllViews carries and
// the objects that name the records concerned.

#include "platform/Object.h"
#include "platform/WinTypes.h"

class CTreeEntry;
class CView;

constexpr LPARAM kHintEntryModified = 1;    // CTreeModify
constexpr LPARAM kHintEntryAddedBehind = 2; // CTreeAddBehind
constexpr LPARAM kHintEntryAddedChild = 3;  // CTreeAddChild
constexpr LPARAM kHintEntryDeleted = 4;     // CTreeDelete
constexpr LPARAM kHintEntryMarked = 5;      // CTreeMark
// No object: the frame is about to close; views save pending form input.
constexpr LPARAM kHintSavePendingInput = 7;
// No object: every tree view rebuilds its items.
constexpr LPARAM kHintRebuildTreeViews = 14;

// The record's content changed; a view that is the sender need not refresh itself.
class CTreeModify : public CObject
{
    DECLARE_DYNAMIC(CTreeModify)
public:
    CTreeModify(CTreeEntry* pEntry, CView* pSender) : m_pEntry(pEntry), m_pSender(pSender) {}

    virtual CTreeEntry* GetEntry() const;
    virtual void SetEntry(CTreeEntry* pEntry);
    virtual CView* GetSender() const;
    virtual void SetSender(CView* pSender);

private:
    CTreeEntry* m_pEntry;
    CView* m_pSender;
};

// A new record was linked into the parent directly behind the predecessor. The
// select flag is the caller's; the behind flag is always 1.
class CTreeAddBehind : public CObject
{
    DECLARE_DYNAMIC(CTreeAddBehind)
public:
    CTreeAddBehind(int select, int behind, CTreeEntry* pPredecessor, CTreeEntry* pParent,
                   CTreeEntry* pNewEntry)
        : m_Select(select), m_Behind(behind), m_pPredecessor(pPredecessor), m_pParent(pParent),
          m_pNewEntry(pNewEntry)
    {
    }

    virtual int GetSelect() const;
    virtual void SetSelect(int value);
    virtual int GetBehind() const;
    virtual void SetBehind(int value);
    virtual CTreeEntry* GetPredecessor() const;
    virtual void SetPredecessor(CTreeEntry* pEntry);
    virtual CTreeEntry* GetParent() const;
    virtual void SetParent(CTreeEntry* pEntry);
    virtual CTreeEntry* GetNewEntry() const;
    virtual void SetNewEntry(CTreeEntry* pEntry);

private:
    int m_Select;
    int m_Behind;
    CTreeEntry* m_pPredecessor;
    CTreeEntry* m_pParent;
    CTreeEntry* m_pNewEntry;
};

// A new record was linked into the parent with no visible predecessor. The behind
// flag is always 0.
class CTreeAddChild : public CObject
{
    DECLARE_DYNAMIC(CTreeAddChild)
public:
    CTreeAddChild(int select, int behind, CTreeEntry* pParent, CTreeEntry* pNewEntry)
        : m_Select(select), m_Behind(behind), m_pParent(pParent), m_pNewEntry(pNewEntry)
    {
    }

    virtual int GetSelect() const;
    virtual void SetSelect(int value);
    virtual int GetBehind() const;
    virtual void SetBehind(int value);
    virtual CTreeEntry* GetParent() const;
    virtual void SetParent(CTreeEntry* pEntry);
    virtual CTreeEntry* GetNewEntry() const;
    virtual void SetNewEntry(CTreeEntry* pEntry);

private:
    int m_Select;
    int m_Behind;
    CTreeEntry* m_pParent;
    CTreeEntry* m_pNewEntry;
};

// The record is being deleted.
class CTreeDelete : public CObject
{
    DECLARE_DYNAMIC(CTreeDelete)
public:
    explicit CTreeDelete(CTreeEntry* pEntry) : m_pEntry(pEntry) {}

    virtual CTreeEntry* GetEntry() const;
    virtual void SetEntry(CTreeEntry* pEntry);

private:
    CTreeEntry* m_pEntry;
};

// The views select the record and make it the current folder. With activate a view
// also runs its extra activation step, with refill it refills the record's child
// items; a target view limits the reaction to that view.
class CTreeMark : public CObject
{
    DECLARE_DYNAMIC(CTreeMark)
public:
    CTreeMark(int activate, int refill, CTreeEntry* pEntry, CView* pTargetView)
        : m_Activate(activate), m_Refill(refill), m_pEntry(pEntry), m_pTargetView(pTargetView)
    {
    }

    virtual int GetActivate() const;
    virtual void SetActivate(int value);
    virtual int GetRefill() const;
    virtual void SetRefill(int value);
    virtual CTreeEntry* GetEntry() const;
    virtual void SetEntry(CTreeEntry* pEntry);
    virtual CView* GetTargetView() const;
    virtual void SetTargetView(CView* pView);

private:
    int m_Activate;
    int m_Refill;
    CTreeEntry* m_pEntry;
    CView* m_pTargetView;
};

#pragma once
// The scope in which a command creates a new record and links it into its parent. The
// record is bound to the parent's document and numbered at once; the caller fills it
// and may change the placement and the flags; the commit links it and tells the views
// in a fixed order. A scope that ends without commit commits, unless it was cancelled:
// callers that must not keep a half-built record set the cancelled flag first.

#include "platform/Arrays.h"

#include <memory>

class CTreeEntry;

class CTreeInsertScopeBase
{
public:
    CTreeInsertScopeBase(const CTreeInsertScopeBase&) = delete;
    CTreeInsertScopeBase& operator=(const CTreeInsertScopeBase&) = delete;

    // Cancelled: the new record is destroyed. Otherwise it is linked (appended, or at
    // the index), made current, told it was inserted, flagged new and modified; the
    // views get hint 1 and, with the mark flag, hint 5. Runs once.
    void Commit();

    // The new record; after a commit it belongs to the parent's array, after a cancelled
    // commit it is gone (null).
    CTreeEntry* GetNewEntry() const { return m_pNewEntry; }
    int GetAppend() const { return m_Append; }
    void SetAppend(int append) { m_Append = append; }
    int GetMark() const { return m_Mark; }
    void SetMark(int mark) { m_Mark = mark; }
    int GetFinished() const { return m_Finished; }
    int GetCancelled() const { return m_Cancelled; }
    void SetCancelled(int cancelled) { m_Cancelled = cancelled; }
    int GetNotifyViews() const { return m_NotifyViews; }
    void SetNotifyViews(int notifyViews) { m_NotifyViews = notifyViews; }
    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    // 0: the commit gives the record its note but leaves the modified notice and hint 1 to
    // the caller, which sends them once for many records through NotifyInserted.
    int GetNotifyModified() const { return m_NotifyModified; }
    void SetNotifyModified(int notifyModified) { m_NotifyModified = notifyModified; }

    // The record's modified notice to its document and ancestors and hint 1 to the views.
    static void NotifyInserted(CTreeEntry* pEntry);

protected:
    CTreeInsertScopeBase(std::unique_ptr<CTreeEntry> pNewEntry, CTreeEntry* pParent, CObArray** ppArray);
    ~CTreeInsertScopeBase();

private:
    std::unique_ptr<CTreeEntry> m_pOwnedEntry; // until linked
    CTreeEntry* m_pNewEntry;
    CTreeEntry* m_pParent;
    CObArray** m_ppArray;
    int m_Append = 0;
    int m_Mark = 0;
    int m_Finished = 0;
    int m_Cancelled = 0;
    int m_NotifyViews = 1;
    int m_Index = 0;
    int m_NotifyModified = 1;
};

// One form per child class: the scope creates a record of class T.
template <class T> class CTreeInsertScope : public CTreeInsertScopeBase
{
public:
    // ppArray points to the parent's child-array member, which the link creates when null.
    CTreeInsertScope(CTreeEntry* pParent, CObArray** ppArray)
        : CTreeInsertScopeBase(std::make_unique<T>(), pParent, ppArray)
    {
    }

    T* GetNewEntry() const { return static_cast<T*>(CTreeInsertScopeBase::GetNewEntry()); }
};

// The scope of a record made elsewhere (by the factory from its type name, or as a copy)
// and handed over to it.
class CFactoryInsertScope : public CTreeInsertScopeBase
{
public:
    CFactoryInsertScope(std::unique_ptr<CTreeEntry> pNewEntry, CTreeEntry* pParent, CObArray** ppArray);
};

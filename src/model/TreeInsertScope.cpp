/*
 * Carries a new record from sole ownership by the scope into its parent's child array. The
 * constructor binds it to the parent's document, Commit either destroys it or links and announces
 * it, and the destructor calls Commit if nobody has. m_pNewEntry remains as a plain pointer after
 * ownership is released, so callers still reach the linked record.
 */
#include "model/TreeInsertScope.h"

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/ViewHints.h"

CTreeInsertScopeBase::CTreeInsertScopeBase(std::unique_ptr<CTreeEntry> pNewEntry, CTreeEntry* pParent,
                                           CObArray** ppArray)
    : m_pOwnedEntry(std::move(pNewEntry)), m_pNewEntry(m_pOwnedEntry.get()), m_pParent(pParent),
      m_ppArray(ppArray)
{
    if (m_pParent != nullptr)
    {
        if (CTreeDocument* document = m_pParent->GetDocument())
        {
            m_pNewEntry->SetDocument(document);
            document->SetModifiedFlag(TRUE);
        }
    }
    // The document is set first so that OnCreated can already reach it. The new entry must not be
    // null, even when there is no parent.
    m_pNewEntry->OnCreated();
}

CTreeInsertScopeBase::~CTreeInsertScopeBase()
{
    if (!m_Finished)
        Commit();
}

void CTreeInsertScopeBase::Commit()
{
    if (m_Finished)
        return;
    // Raised before any work, so a Commit called again from one of the notifications below returns
    // at once.
    m_Finished = 1;
    // Without a parent the record could not be linked and would belong to nobody.
    if (m_Cancelled || m_pParent == nullptr || m_ppArray == nullptr)
    {
        m_pOwnedEntry.reset();
        m_pNewEntry = nullptr;
        return;
    }
    CTreeEntry* entry = m_pOwnedEntry.release(); // owned by the parent's array from here on
    if (m_Append)
        CTreeEntry::AttachAsChild(entry, *m_ppArray, m_pParent, m_NotifyViews);
    else
        CTreeEntry::InsertAsChildAt(entry, *m_ppArray, m_pParent, m_NotifyViews, m_Index);
    entry->MakeCurrent();
    entry->OnInserted();
    entry->SetNew(1);
    if (m_NotifyModified)
        NotifyInserted(entry);
    else
        entry->CheckDataNote();
    if (m_Mark)
    {
        if (CTreeDocument* root = entry->GetRootDocument())
        {
            CTreeMark hint(1, 0, entry, nullptr);
            root->UpdateAllViews(nullptr, kHintEntryMarked, &hint);
        }
    }
}

CFactoryInsertScope::CFactoryInsertScope(std::unique_ptr<CTreeEntry> pNewEntry, CTreeEntry* pParent,
                                         CObArray** ppArray)
    : CTreeInsertScopeBase(std::move(pNewEntry), pParent, ppArray)
{
}

void CTreeInsertScopeBase::NotifyInserted(CTreeEntry* pEntry)
{
    pEntry->SetModified();
    if (CTreeDocument* document = pEntry->GetDocument())
    {
        // The hint lives on the stack and is gone after the update, so a view must not keep its
        // address.
        CTreeModify hint(pEntry, nullptr);
        GetTopDocument(document)->UpdateAllViews(nullptr, kHintEntryModified, &hint);
    }
}

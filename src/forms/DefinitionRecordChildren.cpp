// The kit's child lists: their captions, the tree items and the binding to a document.

#include "forms/DefinitionRecord.h"

#include "forms/ChildListDeletion.h"
#include "platform/Exceptions.h"

DefinitionChildList::DefinitionChildList(const wchar_t* listCaption, const wchar_t* listXmlName)
    : caption(listCaption), xmlName(listXmlName != nullptr ? listXmlName : listCaption)
{
}

bool CDefinitionRecord::HasChildList(int list) const
{
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    return list >= 0 && list < MaxChildLists && static_cast<size_t>(list) < GetClassTable().childLists.size();
}

CObArray* CDefinitionRecord::GetChildList(int list) const
{
    return HasChildList(list) ? m_ChildLists[static_cast<size_t>(list)] : nullptr;
}

// Checks the index only against the slots, not against the class table, so ResetForLoad can call
// it for each slot of any class.
void CDefinitionRecord::DeleteChildList(int list)
{
    if (list >= 0 && list < MaxChildLists)
        ::DeleteChildList(m_ChildLists[static_cast<size_t>(list)]);
}

CString CDefinitionRecord::GetChildArrayTypeName(CObArray* pArray)
{
    const std::vector<DefinitionChildList>& lists = GetClassTable().childLists;
    // The null test matters because a list not yet made is a null slot: without it, a null
    // argument would match that slot and get its caption.
    for (size_t list = 0; pArray != nullptr && list < lists.size() && list < m_ChildLists.size(); ++list)
        if (m_ChildLists[list] == pArray)
            return lists[list].caption;
    return CString();
}

// Asking for a list is not a pure read: a known caption leaves an empty list in the slot, which
// GetChildList then returns instead of null.
CObArray* CDefinitionRecord::GetChildArrayByTypeName(const CString& caption)
{
    const std::vector<DefinitionChildList>& lists = GetClassTable().childLists;
    for (size_t list = 0; list < lists.size() && list < m_ChildLists.size(); ++list)
    {
        if (lists[list].caption != caption)
            continue;
        if (m_ChildLists[list] == nullptr)
            m_ChildLists[list] = new CObArray; // owned by the record
        return m_ChildLists[list];
    }
    return nullptr;
}

CTreeEntry* CDefinitionRecord::GetVisiblePredecessor(CObject* pChild)
{
    CTreeEntry* pPredecessor = nullptr;
    // The same pPredecessor goes through all lists, so what the search of one list leaves in it is
    // still there for the next. The walk stops at the list where the search succeeds.
    for (const CObArray* pList : m_ChildLists)
        if (FindVisiblePredecessor(pList, pChild, pPredecessor))
            break;
    return pPredecessor;
}

void CDefinitionRecord::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    InsertThisIntoTree(pTree, hParentItem, expand);
}

void CDefinitionRecord::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    // Slot order is the order of the items in the tree, so the first list's records come before
    // the second's.
    for (CObArray* pList : m_ChildLists)
        InsertItemsOfArray(pList, pTree, hItem, expand);
}

void CDefinitionRecord::CheckDataNoteInSubtree()
{
    CheckDataNote();
    for (const CObArray* pList : m_ChildLists)
    {
        // The null test sits in the loop condition, so a list not made is passed over. Objects
        // that are no tree entries are skipped, and each child continues with its own subtree.
        for (INT_PTR i = 0; pList != nullptr && i < pList->GetSize(); ++i)
            if (auto* pChild = DYNAMIC_DOWNCAST(CTreeEntry, pList->GetAt(i)))
                pChild->CheckDataNoteInSubtree();
    }
}

void CDefinitionRecord::SetDocument(CObject* pDocument)
{
    // The record itself is bound first and outside the try block, so an exception from the base
    // class still reaches the caller, while one from the children does not.
    CTreeEntry::SetDocument(pDocument);
    try
    {
        for (CObArray* pList : m_ChildLists)
            SetDocumentOfChildren(pList, pDocument);
    }
    catch (CException* e)
    {
        // A child that fails ends the walk; the records before it stay bound.
        e->Delete();
    }
}

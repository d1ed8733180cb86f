/*
 * Keeps the children of a tree entry in three arrays, for binders, folders and documents, and
 * passes tree and document operations on to each of them. The constructor creates the arrays and
 * the destructor deletes them, so the methods use them without null checks. Type names and array
 * addresses serve as keys for finding a list from outside.
 */
#include "project/BinderFolderDocumentLists.h"

#include "foundation/system/containers/Sorting.h"

#include <string>

CBinderFolderDocumentLists::CBinderFolderDocumentLists()
    : m_pMappen(new CObArray), m_pOrdner(new CObArray), m_pDokumente(new CObArray)
{
}

// Deletes the arrays themselves; a CObArray does not delete the objects its elements point to.
CBinderFolderDocumentLists::~CBinderFolderDocumentLists()
{
    delete m_pMappen;
    delete m_pOrdner;
    delete m_pDokumente;
}

void CBinderFolderDocumentLists::DeleteMappen()
{
    DeleteChildEntries(m_pMappen);
}

BOOL CBinderFolderDocumentLists::HasMappen() const
{
    return m_pMappen->GetSize() > 0;
}

void CBinderFolderDocumentLists::DeleteOrdner()
{
    DeleteChildEntries(m_pOrdner);
}

BOOL CBinderFolderDocumentLists::HasOrdner() const
{
    return m_pOrdner->GetSize() > 0;
}

BOOL CBinderFolderDocumentLists::HasDokumente() const
{
    return m_pDokumente->GetSize() > 0;
}

// The order of these calls is the order in the tree, and GetVisiblePredecessor must search the
// lists in the same order.
void CBinderFolderDocumentLists::InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    InsertItemsOfArray(m_pMappen, pTree, hItem, expand);
    InsertItemsOfArray(m_pOrdner, pTree, hItem, expand);
    InsertItemsOfArray(m_pDokumente, pTree, hItem, expand);
}

void CBinderFolderDocumentLists::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    InsertThisIntoTree(pTree, hParentItem, expand);
}

// Accepts binders only. A null object, or a binder class that is not registered, gives 0.
int CBinderFolderDocumentLists::CanContain(CObject* pObject)
{
    // The binder class belongs to the folders, which come later; it is asked for by name.
    const CRuntimeClass* pBinderClass = CRuntimeClass::FromName("CMappe");
    return pObject != nullptr && pBinderClass != nullptr && pObject->IsKindOf(pBinderClass) ? 1 : 0;
}

CTreeEntry* CBinderFolderDocumentLists::GetVisiblePredecessor(CObject* pChild)
{
    // One variable goes through all the searches, so what an earlier list leaves in it carries
    // over to the next. The search stops at the first list that reports success.
    CTreeEntry* pPredecessor = nullptr;
    if (!FindVisiblePredecessor(m_pMappen, pChild, pPredecessor) &&
        !FindVisiblePredecessor(m_pOrdner, pChild, pPredecessor))
        FindVisiblePredecessor(m_pDokumente, pChild, pPredecessor);
    return pPredecessor;
}

// The names must stay the same as those GetChildArrayTypeName returns, so that a list can be
// turned into its name and back.
CObArray* CBinderFolderDocumentLists::GetChildArrayByTypeName(const CString& typeName)
{
    if (typeName == L"Mappe")
        return m_pMappen;
    if (typeName == L"Ordner")
        return m_pOrdner;
    if (typeName == L"Dokumentendatei")
        return m_pDokumente;
    return nullptr;
}

// Compares addresses, not contents: another array with the same entries gives an empty name.
CString CBinderFolderDocumentLists::GetChildArrayTypeName(CObArray* pArray)
{
    if (pArray == nullptr)
        return CString();
    if (pArray == m_pMappen)
        return L"Mappe";
    if (pArray == m_pOrdner)
        return L"Ordner";
    if (pArray == m_pDokumente)
        return L"Dokumentendatei";
    return CString();
}

void CBinderFolderDocumentLists::SetDocument(CObject* pDocument)
{
    CTreeEntry::SetDocument(pDocument);
    SetDocumentOfChildren(m_pMappen, pDocument);
    SetDocumentOfChildren(m_pOrdner, pDocument);
    SetDocumentOfChildren(m_pDokumente, pDocument);
}

// Sorts documents and folders; the binders keep their order.
void CBinderFolderDocumentLists::SortByShownNames()
{
    ShellSortObArray(*m_pDokumente, CompareShownNames);
    ShellSortObArray(*m_pOrdner, CompareShownNames);
}

// Compares UTF-16 code units without regard to language or case, so "Z" (0x5A) comes before "a"
// (0x61) and "a" before "Ä" (0xC4). An object that is no CTreeEntry counts as an empty name, which
// is less than a name with characters.
int CompareShownNames(CObject* pFirst, CObject* pSecond)
{
    auto* pA = DYNAMIC_DOWNCAST(CTreeEntry, pFirst);
    auto* pB = DYNAMIC_DOWNCAST(CTreeEntry, pSecond);
    const std::u16string a = pA != nullptr ? ToUTF16(pA->GetDisplayName()) : std::u16string();
    const std::u16string b = pB != nullptr ? ToUTF16(pB->GetDisplayName()) : std::u16string();
    // char16_t compares as an unsigned number.
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

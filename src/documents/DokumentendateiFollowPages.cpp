// Pages scanned one by one become follow pages of the document of their first page,
// and a follow page can become a document of its list again.

#include "documents/Dokumentendatei.h"

#include "folders/FolderHelpers.h"
#include "folders/Ordner.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"

namespace
{
CDokumentendatei* DocumentAt(const CObArray& list, INT_PTR index)
{
    CObject* pElement = list.GetAt(index);
    return IsValidPtr(pElement) ? DYNAMIC_DOWNCAST(CDokumentendatei, pElement) : nullptr;
}

// The last marked document of the list other than the record; -1 when none.
INT_PTR LastMarkedOtherThan(const CObArray& list, const CDokumentendatei* pRecord)
{
    for (INT_PTR i = list.GetUpperBound(); i >= 0; --i)
    {
        CDokumentendatei* pDocument = DocumentAt(list, i);
        if (pDocument != nullptr && pDocument != pRecord && pDocument->GetMarkiert())
            return i;
    }
    return -1;
}

// Where the page goes back into its former parent's list.
INT_PTR DetachPosition(CDokumentendatei& page, CDokumentendatei& parent, const CObArray& list, const COrdner& folder)
{
    if (!folder.GetOrdner_alphabetisch_sortieren())
        return parent.Position() + 1;
    // Code unit by code unit, as the folder's list shows them.
    const CString name = page.GetDisplayName();
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
        CDokumentendatei* pDocument = DocumentAt(list, i);
        if (pDocument != nullptr && pDocument->GetDisplayName().Compare(name) > 0)
            return i;
    }
    return list.GetSize();
}

void AnnounceFolderChange(CTreeEntry& record, CTreeDocument* pDocument)
{
    if (pDocument != nullptr)
        pDocument->SetModifiedFlag(TRUE);
    CttOrdnerChanged changed;
    record.AcceptToTop(&changed);
}
} // namespace

BOOL CDokumentendatei::HasMarkedSibling()
{
    const CObArray* pList = GetParentArray();
    if (pList == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
        CObject* pElement = pList->GetAt(i);
        auto* pEntry = IsValidPtr(pElement) ? DYNAMIC_DOWNCAST(CTreeEntry, pElement) : nullptr;
        if (pEntry != nullptr && pEntry != this && pEntry->GetMarked())
            return TRUE;
    }
    return FALSE;
}

void CDokumentendatei::AttachMarkedSiblingsAsFollowPages()
{
    CTreeDocument* pDocument = GetDocument();
    CObArray* pList = GetParentArray();
    // Found from the end and each put first, the pages keep their order in the list.
    for (INT_PTR index = pList != nullptr ? LastMarkedOtherThan(*pList, this) : -1; index >= 0;
         index = LastMarkedOtherThan(*pList, this))
    {
        CDokumentendatei* pPage = DocumentAt(*pList, index);
        pList->RemoveAt(index);
        if (pDocument != nullptr)
            pDocument->UpdateDelete(pPage);
        pPage->SetMarkiert(0);
        pPage->SetDocument(pDocument);
        CTreeEntry::InsertAsChildAt(pPage, m_pFolgeseiten, this, 1, 0);
    }
    AnnounceFolderChange(*this, pDocument);
}

void CDokumentendatei::DetachFromParentDocument()
{
    CTreeDocument* pDocument = GetDocument();
    COrdner* pFolder = ForEachParentOrdner(this);
    auto* pParentDocument = DYNAMIC_DOWNCAST(CDokumentendatei, GetParent());
    // A folder above the page lies above its parent document too, so that has a parent.
    CTreeEntry* pGrandParent = pParentDocument != nullptr ? pParentDocument->GetParent() : nullptr;
    CObArray* pList = pParentDocument != nullptr ? pParentDocument->GetParentArray() : nullptr;
    if (pFolder != nullptr && pGrandParent != nullptr && pList != nullptr)
    {
        const INT_PTR position = DetachPosition(*this, *pParentDocument, *pList, *pFolder);
        CObArray* pPages = pParentDocument->GetFolgeseiten();
        for (INT_PTR i = 0; i < pPages->GetSize(); ++i)
        {
            if (pPages->GetAt(i) == this)
            {
                pPages->RemoveAt(i);
                break;
            }
        }
        if (CTreeDocument* pRoot = GetRootDocument())
            pRoot->UpdateDelete(this);
        SetDocument(pGrandParent->GetDocument());
        CTreeEntry::InsertAsChildAt(this, pList, pGrandParent, 1, static_cast<int>(position));
    }
    AnnounceFolderChange(*this, pDocument);
}

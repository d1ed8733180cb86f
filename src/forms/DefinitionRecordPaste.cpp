// The kit's clipboard, paste and drop, and the new and copied children.

#include "forms/DefinitionRecord.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/PasteRenumbering.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/TreeInsertScope.h"
#include "platform/OleDataObject.h"

#include <memory>

namespace
{
// Links a pasted record at the index of the parent's list: renumbered, bound, told to
// the views, in the order every paste keeps (PasteRenumbering.h). The record's document
// and its root document are marked modified, so that the paste is not lost unsaved.
void LinkPasted(CTreeEntry* pNew, CObArray*& pList, CTreeEntry* pParent, int index)
{
    LinkPastedSubtree(pNew, FindTreeDocument(pParent),
                      [&] { CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, index); });
    if (CTreeDocument* pDocument = pNew->GetDocument())
        pDocument->SetModifiedFlag(TRUE);
    if (CTreeDocument* pRoot = pNew->GetRootDocument())
        pRoot->SetModifiedFlag(TRUE);
}
} // namespace

void CDefinitionRecord::Copy()
{
    CopyThisToClipboard();
}

int CDefinitionRecord::InsertBehindOfKind(const DefinitionKind& kind, COleDataObject* pDataObject,
                                          CTreeEntry* pSibling, bool pasted)
{
    if (pSibling == nullptr)
        return 0;
    CTreeEntry* pParent = pSibling->GetParent();
    std::unique_ptr<CTreeEntry> pNew(PasteFromClipboardText(kind, pDataObject, pParent));
    CObArray* pList = pSibling->GetParentArray();
    // A record that no list can take is dropped again rather than left to nobody.
    if (!pNew || pParent == nullptr || pList == nullptr)
        return 0;
    CTreeEntry* pInserted = pNew.release(); // the parent's list's from here on
    LinkPasted(pInserted, pList, pParent, pSibling->Position() + 1);
    if (pasted)
        pInserted->OnInserted();
    MarkInViews(pInserted, 1);
    return 1;
}

int CDefinitionRecord::InsertBehind(COleDataObject* pDataObject, CTreeEntry* pSibling)
{
    if (!IsValidPtr(pSibling))
        return 0;
    return InsertBehindOfKind(OwnKind(), pDataObject, pSibling, true);
}

int CDefinitionRecord::PasteFirstChild(const DefinitionChildKind& child, COleDataObject* pDataObject)
{
    if (!HasChildList(child.list))
        return 0;
    std::unique_ptr<CTreeEntry> pNew(PasteFromClipboardText(child.kind, pDataObject, this));
    if (!pNew)
        return 0;
    CTreeEntry* pInserted = pNew.release(); // the list's from here on
    LinkPasted(pInserted, m_ChildLists[static_cast<size_t>(child.list)], this, 0);
    MarkInViews(pInserted, 1);
    return 1;
}

void CDefinitionRecord::Paste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    if (!InsertBehind(&clipboard, this))
    {
        for (const DefinitionChildKind& child : GetClassTable().pasteChildren)
            if (PasteFirstChild(child, &clipboard))
                break;
    }
    clipboard.Release();
}

int CDefinitionRecord::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/,
                                           CTreeDocument* /*pDocument*/)
{
    if (InsertBehindOfKind(OwnKind(), pDataObject, this, false))
        return 1;
    for (const DefinitionChildKind& child : GetClassTable().dropChildren)
        if (PasteFirstChild(child, pDataObject))
            return 1;
    return 0;
}

int CDefinitionRecord::CanPaste(COleDataObject* pDataObject, int /*keyState*/)
{
    for (const DefinitionKind& kind : GetClassTable().dataKinds)
    {
        CTreeDocument* pDocument = GetDocument();
        if (pDocument == nullptr)
            return 0;
        RefreshAllTreeViews(pDocument);
        const CLIPFORMAT format = *kind.pConstants->pClipboardFormat;
        const bool mayChange = (m_Parent == nullptr || m_Parent->CanDelete()) && CanDelete();
        if (format != 0 && mayChange && pDataObject != nullptr && pDataObject->IsDataAvailable(format))
        {
            // Without a parent the probe takes no ids of the document.
            const std::unique_ptr<CTreeEntry> pProbe(PasteFromClipboardText(kind, pDataObject, nullptr));
            return pProbe ? 1 : 0;
        }
    }
    return 0;
}

void CDefinitionRecord::CreateChildOfKind(const DefinitionChildKind& child)
{
    CTreeDocument* pDocument = GetDocument();
    if (pDocument == nullptr || !HasChildList(child.list))
        return;
    RefreshAllTreeViews(pDocument);
    std::unique_ptr<CTreeEntry> pNew(DYNAMIC_DOWNCAST(CTreeEntry, child.kind.pClass->CreateObject()));
    if (!pNew)
        return;
    CFactoryInsertScope scope(std::move(pNew), this, &m_ChildLists[static_cast<size_t>(child.list)]);
    scope.SetAppend(0);
    scope.SetIndex(0);
    scope.SetNotifyViews(1);
    scope.SetMark(1);
    pDocument->SetModifiedFlag(TRUE);
    scope.Commit();
}

CTreeEntry* CDefinitionRecord::AddCopyOf(CObject* pSource)
{
    if (pSource == nullptr)
        return nullptr;
    for (const DefinitionChildKind& child : GetClassTable().childCopies)
    {
        if (!pSource->IsKindOf(child.kind.pClass) || !HasChildList(child.list))
            continue;
        // The own fields through a clone archive, no children. The copy drops the note it
        // read, so that the scope gives it an id of this document and no id repeats.
        std::unique_ptr<CTreeEntry> pCopy(
            static_cast<CTreeEntry*>(CloneByArchiveImage(*pSource, child.kind.pClass)));
        pCopy->SetDataNote(nullptr);
        CTreeEntry* pNew = pCopy.get();
        CFactoryInsertScope scope(std::move(pCopy), this, &m_ChildLists[static_cast<size_t>(child.list)]);
        scope.SetAppend(0);
        scope.SetIndex(0);
        scope.SetNotifyViews(1);
        scope.Commit();
        return pNew;
    }
    return nullptr;
}

int CDefinitionRecord::CanContain(CObject* pObject)
{
    if (pObject == nullptr)
        return 0;
    for (CRuntimeClass* pClass : GetClassTable().acceptedChildren)
        if (pObject->IsKindOf(pClass))
            return 1;
    return 0;
}

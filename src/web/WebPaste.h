#pragma once
// The clipboard and insertion helpers of the web records, one generic form over the
// record class T, which names its constants (type name, clipboard format) in
// T::Constants(). The text comes from T's own format, else the clipboard's Unicode text,
// else its 8-bit text, and is read by the record kit's paste text step (UTF-8, nesting
// guard, the record's element under the first element only).

#include "forms/DefinitionRecord.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/TreeInsertScope.h"
#include "platform/Exceptions.h"
#include "platform/OleDataObject.h"

#include <memory>

// A pasted record is in the tree from here on: its document and root document learn that
// they changed, so that the paste is not lost unsaved.
void MarkPastedRecordModified(CTreeEntry* pPasted);

template <class T> struct WebPaste
{
    static DefinitionKind Kind() { return {T::GetThisClass(), &T::Constants()}; }

    // A new T from the data, in no list; the parent is only handed to its XML reader.
    static CTreeEntry* CreateFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
    {
        if (pDataObject == nullptr)
            return nullptr;
        return CDefinitionRecord::PasteFromClipboardText(Kind(), pDataObject, pParent);
    }

    static CTreeEntry* CreateFromXmlText(const CString& text, CTreeEntry* pParent)
    {
        return CDefinitionRecord::CreateFromXmlText(Kind(), text, pParent);
    }

    // A T from the data right behind the sibling in its parent's list (at the front when
    // the sibling is not in it), told to the views and marked.
    static bool PasteAsSibling(COleDataObject* pDataObject, CTreeEntry* pSibling)
    {
        if (!IsValidPtr(pSibling) || pSibling->GetParent() == nullptr || pSibling->GetParentArray() == nullptr)
            return false;
        CTreeEntry* pParent = pSibling->GetParent();
        std::unique_ptr<CTreeEntry> pNew(CreateFromDataObject(pDataObject, pParent));
        if (!pNew)
            return false;
        CObArray* pList = pSibling->GetParentArray();
        const int index = pSibling->Position() + 1; // 0 when the sibling is not in the list
        CTreeEntry* pInserted = pNew.release();      // the parent's list's from here on
        CTreeEntry::InsertAsChildAt(pInserted, pList, pParent, 1, index);
        MarkPastedRecordModified(pInserted);
        pInserted->OnInserted();
        MarkInViews(pInserted, 1);
        return true;
    }

    // A T from the data as the first record of the parent's list, or with append as its
    // last; the list is made when missing.
    static bool PasteIntoList(COleDataObject* pDataObject, CTreeEntry* pParent, CObArray*& pList,
                              bool append = false)
    {
        if (pDataObject == nullptr || pParent == nullptr)
            return false;
        std::unique_ptr<CTreeEntry> pNew(CreateFromDataObject(pDataObject, pParent));
        if (!pNew)
            return false;
        CTreeEntry* pInserted = pNew.release(); // the list's from here on
        if (append)
            CTreeEntry::AttachAsChild(pInserted, pList, pParent, 1);
        else
            CTreeEntry::InsertAsChildAt(pInserted, pList, pParent, 1, 0);
        MarkPastedRecordModified(pInserted);
        MarkInViews(pInserted, 1);
        return true;
    }

    // Whether the test applies to the data: false when T has no format, a record may not
    // change or the data does not offer T's own format. When it applies, result tells
    // whether the data yields a T. Without document, or when the views do not let the
    // current edit go, it applies with result 0.
    static bool TestPasteFromDataObject(CTreeDocument* pDocument, COleDataObject* pDataObject, CTreeEntry* pTarget,
                                        CTreeEntry* pTargetParent, int& result)
    {
        if (pDocument == nullptr || !RefreshAllTreeViews(pDocument))
        {
            result = 0;
            return true;
        }
        const CLIPFORMAT format = *T::Constants().pClipboardFormat;
        if (format == 0 || (IsValidPtr(pTargetParent) && !pTargetParent->CanDelete()) ||
            (pTarget != nullptr && !pTarget->CanDelete()) || pDataObject == nullptr ||
            !pDataObject->IsDataAvailable(format))
            return false;
        try
        {
            // Without a parent the probe takes no ids of the document and, gone at once,
            // tells nobody of its deletion.
            const std::unique_ptr<CTreeEntry> pProbe(CreateFromDataObject(pDataObject, nullptr));
            result = pProbe ? 1 : 0;
        }
        catch (CException* e)
        {
            // A probe that fails says only that nothing can be pasted.
            e->Delete();
            result = 0;
        }
        return true;
    }

    // The scope of a new, empty T in the parent's list (made when missing on commit),
    // bound to the parent's document.
    static CTreeInsertScope<T> OpenInsertScopeFor(CTreeEntry* pParent, CObArray*& pList)
    {
        return CTreeInsertScope<T>(pParent, &pList);
    }

    // AddChildCopy: a new T in the list holding a copy of the source's own fields;
    // appended with append, else first.
    static CTreeEntry* CopyIntoList(CTreeEntry* pParent, CObArray*& pList, CTreeEntry* pSource, bool append)
    {
        CTreeInsertScope<T> scope = OpenInsertScopeFor(pParent, pList);
        scope.SetAppend(append ? 1 : 0);
        T* pNew = scope.GetNewEntry();
        pNew->CopyContentFrom(pSource);
        if (!scope.GetFinished() && !scope.GetCancelled())
            scope.Commit();
        return scope.GetNewEntry();
    }
};

// The paste tests of the classes Ts against the record and its parent, in order: the
// answer of the first that applies, else 0.
template <class... Ts> int FirstApplyingPasteTest(CTreeEntry& target, COleDataObject* pDataObject)
{
    CTreeDocument* pDocument = FindTreeDocument(&target);
    int result = 0;
    (void)(WebPaste<Ts>::TestPasteFromDataObject(pDocument, pDataObject, &target, target.GetParent(), result) || ...);
    return result;
}

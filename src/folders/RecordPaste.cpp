/*
 * Inserts a record read from a data object behind an existing one, and tells beforehand whether
 * that would work. Both functions take the reader as a parameter, so the record type matters only
 * to the caller, and both hold what was read in a unique_ptr until a list takes it over.
 */
#include "folders/RecordPaste.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/RecordViewHints.h"
#include "model/TreeEntry.h"
#include "model/TreeDocument.h"
#include "platform/Exceptions.h"
#include "platform/OleDataObject.h"

#include <memory>

int PasteRecordAfter(COleDataObject* pDataObject, CTreeEntry* pRecord, ReadRecordFromData read)
{
    if (!IsValidPtr(pRecord))
        return 0;
    CTreeEntry* pParent = pRecord->GetParent();
    std::unique_ptr<CTreeEntry> pRead(read(pDataObject, pParent));
    if (!pRead)
        return 0;
    CObArray* pList = pRecord->GetParentArray();
    // The record just read is deleted on this return; the 1 says only that reading worked.
    if (pList == nullptr || pParent == nullptr)
        return 1;
    // Position answers -1 for a record that is not in the list: the new one goes first.
    const int position = pRecord->Position();
    CTreeEntry* pNew = pRead.release(); // the parent's list's from here on
    pNew->SetDocument(FindTreeDocument(pParent));
    CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, position + 1);
    MarkInViews(pNew, 1);
    return 1;
}

BOOL CanPasteRecord(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pTarget, CTreeEntry* pParent,
                    CLIPFORMAT format, ReadRecordFromData read, int& answer)
{
    if (pDocument == nullptr)
    {
        answer = 0;
        return TRUE;
    }
    RefreshAllTreeViews(pDocument);
    if (format == 0 || pDataObject == nullptr || (IsValidPtr(pParent) && !pParent->IsEditable()) ||
        (pTarget != nullptr && !pTarget->IsEditable()) || !pDataObject->IsDataAvailable(format))
        return FALSE;
    CWaitCursor wait;
    try
    {
        // The check does a full read and throws the record away, so it costs as much as reading
        // for the paste itself.
        std::unique_ptr<CTreeEntry> pProbe(read(pDataObject, pParent));
        answer = pProbe ? 1 : 0;
    }
    catch (CException* e)
    {
        // MFC exceptions arrive as pointers and have to be released with Delete; the failed read
        // then counts as a decided no.
        e->Delete();
        answer = 0;
    }
    return TRUE;
}

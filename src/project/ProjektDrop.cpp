// Drops and pastes of data objects on the project: archives and projects in their
// XML form.

#include "project/Projekt.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "platform/OleDataObject.h"
#include "project/Verzeichnis.h"
#include "shell/RecordClipboardFormats.h"

#include <memory>

namespace
{
// The shared part of both probes: FALSE when the probe does not answer.
template <class TRead>
BOOL ProbeDrop(CTreeEntry* pTarget, COleDataObject* pDataObject, CLIPFORMAT format, int& answer, TRead read)
{
    // A refresh that fails counts as an answer: 0 with TRUE, which keeps the caller from trying
    // its next probe. This comes before the check of the format.
    if (CTreeDocument* pDocument = FindTreeDocument(pTarget); pDocument && !RefreshAllTreeViews(pDocument))
    {
        answer = 0;
        return TRUE;
    }
    if (format == 0 || pTarget == nullptr || pDataObject == nullptr)
        return FALSE;
    CTreeEntry* pParent = pTarget->GetParent();
    // A target without a valid parent, such as the root project, is judged by its own IsEditable
    // alone.
    if ((IsValidPtr(pParent) && !pParent->IsEditable()) || !pTarget->IsEditable())
        return FALSE;
    if (!pDataObject->IsDataAvailable(format))
        return FALSE;
    CWaitCursor wait;
    // The probe reads the whole record and throws it away again, so 1 means that the data really
    // yields a record, not merely that the format is offered. This can take a while, hence the
    // wait cursor.
    std::unique_ptr<CTreeEntry> pRead(read());
    answer = pRead ? 1 : 0;
    return TRUE;
}
} // namespace

BOOL CanPasteVerzeichnis(CTreeEntry* pTarget, COleDataObject* pDataObject, int& answer)
{
    return ProbeDrop(pTarget, pDataObject, static_cast<CLIPFORMAT>(g_cfVerzeichnis), answer,
                     [&] { return ReadVerzeichnisFromDataObject(pDataObject, pTarget); });
}

BOOL CanPasteProjekt(CProjekt* pProjekt, COleDataObject* pDataObject, int& answer)
{
    return ProbeDrop(pProjekt, pDataObject, static_cast<CLIPFORMAT>(g_cfProjekt), answer,
                     [&] { return ReadProjektFromDataObject(pDataObject, pProjekt); });
}

int CProjekt::CanAcceptDrop(COleDataObject* pDataObject)
{
    CTreeDocument* pDocument = GetDocument();
    if (pDocument == nullptr || !RefreshAllTreeViews(pDocument))
        return 0;
    int answer = 0;
    // The project probe runs only when the archive probe gives no answer. If the archive format is
    // offered but cannot be read, the first probe returns TRUE with 0 and the project format is
    // not tried.
    if (CanPasteVerzeichnis(this, pDataObject, answer) || CanPasteProjekt(this, pDataObject, answer))
        return answer;
    return 0;
}

int CProjekt::DropData(COleDataObject* pDataObject)
{
    return PasteProjektAfter(this, pDataObject);
}

int PasteProjektAfter(CTreeEntry* pEntry, COleDataObject* pDataObject)
{
    if (pEntry == nullptr)
        return 0;
    CTreeEntry* pParent = pEntry->GetParent();
    // Held by a unique_ptr until the checks below have passed, so an early return frees the
    // project that was read.
    std::unique_ptr<CProjekt> pRead(ReadProjektFromDataObject(pDataObject, pParent));
    CObArray* pList = pEntry->GetParentArray();
    // The root project has no siblings to take the new one.
    if (!pRead || pParent == nullptr || pList == nullptr)
        return 0;
    CProjekt* pNew = pRead.release(); // owned by the parent's list from here on
    // With the entry at position 2, the new project goes to position 3.
    CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, pEntry->Position() + 1);
    pNew->OnCreated();
    MarkInViews(pNew, 1);
    return 1;
}

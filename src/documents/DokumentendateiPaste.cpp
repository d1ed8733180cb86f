// Drops and pastes on a document: a document behind it, else a follow-up first below it.

#include "documents/DokumentendateiClipboard.h"

#include "documents/Dokumentendatei.h"
#include "documents/WiedervorlageSeam.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "platform/Exceptions.h"
#include "platform/OleDataObject.h"
#include "shell/RecordClipboardFormats.h"

#include <memory>

namespace
{
// A view that fails while it rebuilds its items makes the answer a no.
bool RefreshViews(CTreeDocument* pDocument)
{
    try
    {
        return RefreshAllTreeViews(pDocument) != 0;
    }
    catch (CException* e)
    {
        e->Delete();
        return false;
    }
}

// The return value says whether this format settled the question, and answer holds the yes or no.
// FALSE leaves answer untouched and lets the caller ask about another format; TRUE ends the
// asking, even when answer is 0.
template <class TProbe>
BOOL Probe(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pRecord, CTreeEntry* pParent,
           CLIPFORMAT format, int& answer, TProbe probe)
{
    // Without a tree document, or with views that fail to refresh, another format would fare no
    // better, so this counts as a settled no.
    if (pDocument == nullptr || !RefreshViews(pDocument))
    {
        answer = 0;
        return TRUE;
    }
    if (format == 0 || pDataObject == nullptr || pRecord == nullptr)
        return FALSE;
    // A parent that is null or no longer live does not stand in the way; only a live one that is
    // not editable does. The record itself must be editable in either case.
    if ((IsValidPtr(pParent) && !pParent->IsEditable()) || !pRecord->IsEditable())
        return FALSE;
    if (!pDataObject->IsDataAvailable(format))
        return FALSE;
    try
    {
        // An offered format is not enough: the record is really read, then thrown away again by
        // the unique_ptr. Data that cannot be read, by a null result or an exception, is a settled
        // no.
        std::unique_ptr<CTreeEntry> pRead(probe());
        answer = pRead ? 1 : 0;
    }
    catch (CException* e)
    {
        e->Delete();
        answer = 0;
    }
    return TRUE;
}
} // namespace

// The record under the cursor is handed to the reader as the parent, since a follow-up becomes its
// child.
BOOL CanPasteWiedervorlage(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pRecord,
                           CTreeEntry* pParent, int& answer)
{
    return Probe(pDataObject, pDocument, pRecord, pParent, g_cfWiedervorlage, answer,
                 [&] { return WiedervorlageFromDataObject(pDataObject, pRecord); });
}

// Here the reader gets the record's parent, because a pasted document becomes a sibling.
BOOL CanPasteDokumentendatei(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pRecord,
                             CTreeEntry* pParent, int& answer)
{
    return Probe(pDataObject, pDocument, pRecord, pParent, g_cfDokumentendatei, answer,
                 [&] { return ReadDokumentendateiFromDataObject(pDataObject, pParent); });
}

int CDokumentendatei::CanPaste(COleDataObject* pDataObject, int /*keyState*/)
{
    CTreeDocument* pDocument = GetDocument();
    // One refresh here and one in each probe asked: two or three in all.
    if (pDocument == nullptr || !RefreshViews(pDocument))
        return 0;
    int answer = 0;
    // The first probe that settles the question wins. A follow-up format that is present but
    // unreadable therefore gives 0 without the document format being asked.
    if (CanPasteWiedervorlage(pDataObject, pDocument, this, GetParent(), answer) ||
        CanPasteDokumentendatei(pDataObject, pDocument, this, GetParent(), answer))
        return answer;
    return 0;
}

int CDokumentendatei::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/,
                                          CTreeDocument* /*pDocument*/)
{
    // The follow-up is tried only when no document could be placed, so one drop inserts at most
    // one record.
    return PasteDokumentendateiBehind(pDataObject, this) || PasteWiedervorlageFirst(pDataObject, this, m_pWiedervorlagen)
               ? 1
               : 0;
}

int PasteDokumentendateiBehind(COleDataObject* pDataObject, CTreeEntry* pRecord)
{
    if (!IsValidPtr(pRecord))
        return 0;
    CTreeEntry* pParent = pRecord->GetParent();
    // Reading comes before the checks of parent and list; if one of those is missing, the
    // unique_ptr deletes the record just read.
    std::unique_ptr<CDokumentendatei> pRead(ReadDokumentendateiFromDataObject(pDataObject, pParent));
    CObArray* pList = pRecord->GetParentArray();
    if (!pRead || pParent == nullptr || pList == nullptr)
        return 0;
    const int index = pRecord->Position();
    CDokumentendatei* pNew = pRead.release(); // owned by the parent's list from here on
    pNew->SetDocument(pParent->GetDocument());
    // With pRecord at position 2, the new document is inserted at index 3, directly behind it.
    CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, index + 1);
    MarkInViews(pNew, 1);
    return 1;
}

// pRecord must be a live document: it becomes the follow-up's parent and supplies its tree
// document. Returns 0 with nothing changed when the data object yields no follow-up.
int PasteWiedervorlageFirst(COleDataObject* pDataObject, CDokumentendatei* pRecord, CObArray*& pList)
{
    CTreeEntry* pFollowUp = WiedervorlageFromDataObject(pDataObject, pRecord);
    if (pFollowUp == nullptr)
        return 0;
    pFollowUp->SetDocument(pRecord->GetDocument());
    CTreeEntry::InsertAsChildAt(pFollowUp, pList, pRecord, 1, 0); // owned by the list
    MarkInViews(pFollowUp, 1);
    return 1;
}

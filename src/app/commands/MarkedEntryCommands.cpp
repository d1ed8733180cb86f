/*
 * Carries out commands on the marked tree entry by passing them to the entry itself, to visitors
 * or to the views. Commands that work on neighbours find the entry's index in its parent's list
 * first and take the elements beside it. Walks go down from the entry, up from it to the top, or
 * through the whole root document, depending on how far the command reaches. Where the selection
 * moves, its order relative to the other steps matters.
 */
#include "app/commands/MarkedEntryCommands.h"

#include "calendar/Wiedervorlage.h"
#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "folders/Mappe.h"
#include "folders/Mappeneintrag.h"
#include "folders/Ordner.h"
#include "model/DocumentVisitors.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "options/Options.h"
#include "project/Verzeichnis.h"

namespace
{
// The entry's place in its parent's list, searched from the end; -1 when it has none.
INT_PTR PositionInParent(CTreeEntry* pEntry, CObArray*& pSiblings)
{
    // The list is handed back even when the result is -1 and may then be null, so callers test the
    // index before they use it.
    pSiblings = pEntry->GetParentArray();
    if (pSiblings == nullptr)
        return -1;
    for (INT_PTR i = pSiblings->GetSize() - 1; i >= 0; --i)
        if (pSiblings->GetAt(i) == pEntry)
            return i;
    return -1;
}

void Select(CTreeEntry* pEntry)
{
    MarkInViews(pEntry, 0);
}

// The mark flag set as a tracked change: views and document hear of it only when it changed.
void SetMarkTracked(CTreeEntry& entry)
{
    if (entry.GetMarked() != 0)
        return;
    // The flag is set before the views are notified, so that they find the new state when they
    // look at the entry.
    entry.SetMarked(1);
    NotifyViewsModified(&entry);
    if (CTreeDocument* pDocument = entry.GetDocumentLink())
        pDocument->SetModifiedFlag(TRUE);
    entry.SetModified();
}
} // namespace

UINT GetDeleteCommandFor(CTreeEntry* pEntry, bool bWithImageFile)
{
    if (pEntry == nullptr)
        return 0;
    // Only documents have two delete commands; the flag has no effect on the other kinds. IsKindOf
    // also accepts derived classes, so the first matching test decides.
    if (pEntry->IsKindOf(RUNTIME_CLASS(CDokumentendatei)))
        return bWithImageFile ? 12537 : 12534;
    if (pEntry->IsKindOf(RUNTIME_CLASS(COrdner)))
        return 12050;
    if (pEntry->IsKindOf(RUNTIME_CLASS(CVerzeichnis)))
        return 13018;
    if (pEntry->IsKindOf(RUNTIME_CLASS(CMappe)))
        return 12572;
    if (pEntry->IsKindOf(RUNTIME_CLASS(CMappeneintrag)))
        return 12583;
    if (pEntry->IsKindOf(RUNTIME_CLASS(CWiedervorlage)))
        return 12565;
    return 0;
}

bool RunDeleteCommand(CTreeEntry* pEntry, bool bWithImageFile)
{
    const UINT command = GetDeleteCommandFor(pEntry, bWithImageFile);
    if (command == 0)
        return false;
    pEntry->OnCommand(command);
    return true;
}

bool SelectNextDocumentInFolder(CTreeEntry* pMarked)
{
    if (pMarked == nullptr || !pMarked->IsKindOf(RUNTIME_CLASS(CDokumentendatei)))
        return false;
    CObArray* pSiblings = nullptr;
    const INT_PTR i = PositionInParent(pMarked, pSiblings);
    // Covers an entry that was not found as well as the last one: of three siblings, index 2 has
    // no successor.
    if (i < 0 || i + 1 >= pSiblings->GetSize())
        return false;
    auto* pNext = dynamic_cast<CDokumentendatei*>(pSiblings->GetAt(i + 1));
    if (pNext == nullptr)
        return false;
    Select(pNext);
    return true;
}

bool AttachMarkedAsFollowPagesOfPrevious(CTreeEntry* pMarked)
{
    auto* pDocument = dynamic_cast<CDokumentendatei*>(pMarked);
    if (pDocument == nullptr)
        return false;
    CObArray* pSiblings = nullptr;
    const INT_PTR i = PositionInParent(pMarked, pSiblings);
    // Rejects both -1, not found, and 0, where no element comes before.
    if (i <= 0)
        return false;
    auto* pPrevious = dynamic_cast<CTreeEntry*>(pSiblings->GetAt(i - 1));
    if (pPrevious == nullptr)
        return false;
    // Looked up before anything is attached, while the index still fits the list. For A, B, C with
    // B marked this is C; with B at the end it is the previous element.
    CTreeEntry* pNext =
        i + 1 < pSiblings->GetSize() ? dynamic_cast<CTreeEntry*>(pSiblings->GetAt(i + 1)) : pPrevious;
    Select(pPrevious);
    // The mark is set only after the selection has moved to the previous element, so the document
    // carries it when the marked ones are attached, whatever the selection did to it. If it is
    // still marked, this does nothing.
    SetMarkTracked(*pDocument);
    // A previous element that is no document gets no follow pages, but the selection and the
    // change notice below still happen and the result is true.
    if (auto* pPreviousDocument = dynamic_cast<CDokumentendatei*>(pPrevious))
        AttachMarkedAsFollowPages(pPreviousDocument);
    // The next element is null when the cast above failed; the previous one is selected then.
    Select(pNext != nullptr ? pNext : pPrevious);
    CttOrdnerChanged changed;
    pPrevious->AcceptToTop(&changed);
    return true;
}

void CreateParallelFolder(CTreeEntry* pMarked, const CString& name)
{
    if (pMarked == nullptr)
        return;
    // The name travels in the visitor, which goes up from the entry towards the top.
    CttNewOrdnerOnSameLevel visitor;
    visitor.FolderName = name;
    pMarked->AcceptToTop(&visitor);
}

void ToggleOnlyCurrentFolders(CTreeEntry* pMarked)
{
    // Flipped before the entry is tested, so the option changes even when no tree can be rebuilt.
    g_Options.Setnur_aktuelle_Ordner_anzeigen(g_Options.Getnur_aktuelle_Ordner_anzeigen() ? 0 : 1);
    if (pMarked == nullptr)
        return;
    CTreeDocument* pRoot = pMarked->GetRootDocument();
    if (pRoot == nullptr)
        return;
    // The selection rests on the root entry while the trees are rebuilt and returns to the marked
    // entry afterwards; the three steps must stay in this order.
    Select(pRoot->GetRootEntry());
    pRoot->UpdateAllViews(nullptr, kHintRebuildTreeViews, nullptr);
    Select(pMarked);
}

void UnmarkAllInProject(CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return;
    // Starts at the root document, so marks outside the entry's own subtree are cleared too.
    if (CTreeDocument* pRoot = pEntry->GetRootDocument())
    {
        CspUnselectAll visitor;
        pRoot->AcceptVisitor(&visitor);
    }
}

void SetDocumentsChecked(CTreeEntry* pMarked, bool bOk)
{
    if (pMarked == nullptr)
        return;
    // Each result has its own visitor, sent down from the marked entry.
    if (bOk)
    {
        CspDocumentOk visitor;
        pMarked->Accept(&visitor);
    }
    else
    {
        CspDocumentWithErrors visitor;
        pMarked->Accept(&visitor);
    }
}

/*
 * Turns the document's view hints into changes of the tree control and keeps the marked list and
 * the record snapshot beside it. OnUpdate sends a hint to its handler, which finds items through
 * FindItemOfEntry; branches are filled lazily, so a record may have no item until ExpandToEntry
 * makes one. m_HintsSuspended mutes the hints that OnUpdate guards with it, m_RefillCounter marks
 * selection changes as the code's own, and m_ExpansionHandled links ExpandToEntry with
 * OnItemExpanding.
 */
#include "project/ProjectTreeUpdates.h"

#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ActiveTreeLookups.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/ViewHints.h"
#include "platform/Exceptions.h"
#include "project/ORVA_Dokument.h"
#include "shell/MarkedRecord.h"

#include <algorithm>

namespace
{
constexpr LPARAM kHintInitialUpdate = 0;
constexpr LPARAM kHintRebuildTree = 6;
constexpr LPARAM kHintCommitForm = 7;
constexpr LPARAM kHintExpandSelection = 9;
constexpr LPARAM kHintBeforeStructureChange = 10;
constexpr LPARAM kHintBeforeMove = 11;
constexpr LPARAM kHintReloadSelectedChildren = 12;
constexpr LPARAM kHintImagesChanged = 13;
constexpr LPARAM kHintSuspend = 15;
constexpr LPARAM kHintResume = 16;
constexpr LPARAM kHintRedrawSelection = 17;

bool IsBelow(CTreeEntry* pEntry, CTreeEntry* pAncestor)
{
    for (CTreeEntry* pParent = pEntry->GetParent(); pParent != nullptr; pParent = pParent->GetParent())
        if (pParent == pAncestor)
            return true;
    return false;
}

// Keeps a flag set for a scope and puts the value it had back.
class FlagScope
{
public:
    // A scope opened while the flag is already 1 leaves it at 1, so scopes can nest; the
    // destructor does its work on an exception too.
    FlagScope(int& flag, int value) : m_Flag(flag), m_Before(flag) { m_Flag = value; }
    ~FlagScope() { m_Flag = m_Before; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    int& m_Flag;
    int m_Before;
};
} // namespace

// The prefix starts as a function returning an empty text, because GetItemLabel calls it without a
// test and an empty std::function would throw.
CProjectTreeUpdates::CProjectTreeUpdates(IProjectTreeView& view)
    : m_View(view), m_LabelPrefix([](CTreeEntry*) { return CString(); })
{
}

CProjectTreeUpdates::~CProjectTreeUpdates()
{
    DropSnapshot();
}

ITreeControl& CProjectTreeUpdates::Tree() const
{
    return *m_View.GetTreeControl();
}

BOOL CProjectTreeUpdates::IsDocumentBusy()
{
    CTreeDocument* pDocument = m_View.GetTreeDocument();
    return pDocument != nullptr && pDocument->GetBusy() ? TRUE : FALSE;
}

CString CProjectTreeUpdates::GetItemLabel(CTreeEntry* pEntry) const
{
    if (pEntry == nullptr || !IsValidPtr(pEntry))
        return L"--------";
    return m_LabelPrefix(pEntry) + pEntry->GetDisplayName();
}

CString CProjectTreeUpdates::GetMarkedItemLabel(CTreeEntry* pEntry) const
{
    return IsMarked(pEntry) ? CString(L"-> ") + GetItemLabel(pEntry) : GetItemLabel(pEntry);
}

BOOL CProjectTreeUpdates::IsMarked(CTreeEntry* pEntry) const
{
    return std::find(m_MarkedList.begin(), m_MarkedList.end(), pEntry) != m_MarkedList.end() ? TRUE : FALSE;
}

// A record already in the list still becomes the marked one and has its text renewed, but is not
// listed twice. The arrow is added by hand, since GetMarkedItemLabel would leave it out for a
// record not yet listed.
void CProjectTreeUpdates::MarkEntry(CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return;
    SetMarkedRecord(pEntry);
    if (HTREEITEM hItem = FindItemOfEntry(pEntry))
        Tree().SetItemText(hItem, CString(L"-> ") + GetItemLabel(pEntry));
    if (!IsMarked(pEntry))
        m_MarkedList.push_back(pEntry);
}

void CProjectTreeUpdates::AddToMarkedList(CTreeEntry* pEntry)
{
    if (pEntry == nullptr || IsMarked(pEntry))
        return;
    if (HTREEITEM hItem = FindItemOfEntry(pEntry))
        Tree().SetItemText(hItem, CString(L"-> ") + GetItemLabel(pEntry));
    m_MarkedList.push_back(pEntry);
}

void CProjectTreeUpdates::UnmarkAll()
{
    // The list holds plain pointers that do not keep their records alive, so each is tested before
    // it is used.
    for (CTreeEntry* pEntry : m_MarkedList)
        if (IsValidPtr(pEntry))
            if (HTREEITEM hItem = FindItemOfEntry(pEntry))
                Tree().SetItemText(hItem, GetItemLabel(pEntry));
    m_MarkedList.clear();
}

void CProjectTreeUpdates::SelectEntry(CTreeEntry* pEntry, int mark)
{
    if (pEntry == nullptr || m_HintsSuspended)
        return;
    // Hints that reach OnUpdate while the marks change are muted by this. With mark 0 only
    // m_PreCommandBlock is left to clear.
    FlagScope suspended(m_HintsSuspended, 1);
    if (mark)
    {
        if (!m_View.IsControlKeyDown())
            UnmarkAll();
        MarkEntry(pEntry);
    }
    m_PreCommandBlock = 0;
}

// The snapshot is cloned before the notifications, so it holds the record as it was before they
// could change it. The inner block ends before SetMarkedRecord, so hints are answered again by
// then.
void CProjectTreeUpdates::ActivateEntry(CTreeEntry* pEntry)
{
    if (m_HintsSuspended || pEntry == nullptr)
        return;
    {
        FlagScope suspended(m_HintsSuspended, 1);
        RenewSnapshot(pEntry);
        pEntry->NotifyContentChanged();
        for (CTreeEntry* pAncestor = pEntry->GetParent(); pAncestor != nullptr;
             pAncestor = pAncestor->GetParent())
            pAncestor->OnChildActivated(pEntry);
        pEntry->OnSelected();
    }
    SetMarkedRecord(pEntry);
}

void CProjectTreeUpdates::RefreshSelectedItem(CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return;
    HTREEITEM hItem = FindItemOfEntry(pEntry);
    if (hItem == nullptr)
        return;
    const int image = pEntry->GetImageIndex();
    Tree().SetItemImage(hItem, image, image);
    Tree().SetItemText(hItem, IsMarked(pEntry) ? CString(L"->") + pEntry->GetDisplayName()
                                               : pEntry->GetDisplayName());
}

void CProjectTreeUpdates::RenewSnapshot(CTreeEntry* pEntry)
{
    DropSnapshot();
    if (IsValidPtr(pEntry))
        m_pSnapshot = pEntry->Clone();
}

void CProjectTreeUpdates::DropSnapshot()
{
    // TakeSnapshot clears the member before the delete, so nothing that runs during the deletion
    // finds the dying copy in m_pSnapshot.
    CTreeEntry* pSnapshot = TakeSnapshot();
    if (pSnapshot != nullptr)
        DeleteObjectGuarded(pSnapshot);
}

CTreeEntry* CProjectTreeUpdates::TakeSnapshot()
{
    CTreeEntry* pSnapshot = m_pSnapshot;
    m_pSnapshot = nullptr;
    return pSnapshot;
}

// Only existing items are searched, so a record in an unfilled branch gives null. A null record
// must be turned away first, because placeholders carry null data and would match it.
HTREEITEM CProjectTreeUpdates::FindItemOfEntry(CTreeEntry* pEntry) const
{
    if (pEntry == nullptr || m_View.GetTreeControl() == nullptr)
        return nullptr;
    std::vector<HTREEITEM> pending;
    for (HTREEITEM hItem = Tree().GetRootItem(); hItem != nullptr; hItem = Tree().GetNextSibling(hItem))
        pending.push_back(hItem);
    // The stack is read from its back, so siblings go in reversed. With top items A and B and
    // children A1 and A2 of A, taking A leaves B, A2, A1, and the visits run A, A1, A2, B.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty())
    {
        HTREEITEM hItem = pending.back();
        pending.pop_back();
        if (Tree().GetItemData(hItem) == pEntry)
            return hItem;
        std::vector<HTREEITEM> children;
        for (HTREEITEM hChild = Tree().GetFirstChild(hItem); hChild != nullptr; hChild = Tree().GetNextSibling(hChild))
            children.push_back(hChild);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

CTreeEntry* CProjectTreeUpdates::GetEntryOfItem(HTREEITEM hItem) const
{
    if (hItem == nullptr)
        return nullptr;
    CObject* pData = Tree().GetItemData(hItem);
    // The validity test goes first, since dynamic_cast reads the object and must not touch one
    // that is gone.
    return pData != nullptr && IsValidPtr(pData) ? dynamic_cast<CTreeEntry*>(pData) : nullptr;
}

CTreeEntry* CProjectTreeUpdates::GetSelectedEntry() const
{
    return GetEntryOfItem(Tree().GetSelectedItem());
}

BOOL CProjectTreeUpdates::HasPlaceholderChild(HTREEITEM hItem) const
{
    for (HTREEITEM hChild = Tree().GetFirstChild(hItem); hChild != nullptr; hChild = Tree().GetNextSibling(hChild))
        if (Tree().GetItemData(hChild) == nullptr)
            return TRUE;
    return FALSE;
}

void CProjectTreeUpdates::DeleteChildItems(HTREEITEM hItem)
{
    // The first child is asked for afresh each round, because a deleted item's handle cannot lead
    // to its sibling.
    while (HTREEITEM hChild = Tree().GetFirstChild(hItem))
        Tree().DeleteItem(hChild);
}

void CProjectTreeUpdates::AddPlaceholderAndCollapse(HTREEITEM hItem)
{
    Tree().InsertFirstChild(hItem, CString(), 0, 0, nullptr);
    Tree().Collapse(hItem);
}

// An item with real children is left alone, so a repeated call makes no duplicates; a placeholder
// is removed before the children go in. Synchronize runs in either case, as it comes before the
// item is looked at.
void CProjectTreeUpdates::RefillChildItems(HTREEITEM hItem, CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return;
    try
    {
        m_View.OnBeforeRefill(pEntry);
    }
    catch (CException* e)
    {
        // What listens to the refill cannot stop it.
        e->Delete();
    }
    pEntry->Synchronize();
    RefillScope refill(*this);
    if (HasPlaceholderChild(hItem))
        DeleteChildItems(hItem);
    else if (Tree().GetFirstChild(hItem) != nullptr)
        return;
    pEntry->InsertChildItems(&Tree(), hItem, 0);
}

// The selected record is looked up through its item, so OnDeselected has to come before the child
// items are deleted.
void CProjectTreeUpdates::CollapseToPlaceholder(HTREEITEM hItem, CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return;
    // The selection goes with the children it lies among.
    if (CTreeEntry* pSelected = GetSelectedEntry();
        pSelected != nullptr && pSelected != pEntry && IsBelow(pSelected, pEntry))
        pSelected->OnDeselected();
    RefillScope refill(*this);
    DeleteChildItems(hItem);
    if (pEntry->HasChildItems(1))
        AddPlaceholderAndCollapse(hItem);
}

// Works from the top down by recursion. For B below A below R, where just R has an item, the call
// for A fills R and so gives A its item; then A is filled and B gets one. An ancestor that gets no
// item ends the work quietly.
void CProjectTreeUpdates::ExpandToEntry(CTreeEntry* pEntry)
{
    if (pEntry == nullptr || IsDocumentBusy() || FindItemOfEntry(pEntry) != nullptr)
        return;
    CTreeEntry* pParent = pEntry->GetParent();
    if (pParent == nullptr)
        return;
    ExpandToEntry(pParent);
    HTREEITEM hParentItem = FindItemOfEntry(pParent);
    if (hParentItem == nullptr)
        return;
    // Cleared after the recursive call, which may have left it at 1. If the control announces the
    // expansion, OnItemExpanding fills the branch and sets the flag; if it stays 0, the branch is
    // filled here and expanded again.
    m_ExpansionHandled = 0;
    Tree().Expand(hParentItem);
    if (!m_ExpansionHandled && !IsDocumentBusy())
    {
        RefillChildItems(hParentItem, pParent);
        Tree().Expand(hParentItem);
        m_View.MakeItemVisible(hParentItem);
    }
}

void CProjectTreeUpdates::OnItemExpanding(HTREEITEM hItem, bool bExpanding)
{
    // Raised before the early return, so ExpandToEntry does not fill a branch that was turned down
    // here for a busy document.
    m_ExpansionHandled = 1;
    CTreeEntry* pEntry = GetEntryOfItem(hItem);
    if (pEntry == nullptr || IsDocumentBusy())
        return;
    if (bExpanding)
        RefillChildItems(hItem, pEntry);
    else
        CollapseToPlaceholder(hItem, pEntry);
    m_View.MakeItemVisible(hItem);
}

// The listener hears a hint even while hints are suspended, and hints 10 to 16 are carried out
// regardless of the suspension. DYNAMIC_DOWNCAST gives null for a missing object or another class,
// and the hint is then passed over.
void CProjectTreeUpdates::OnUpdate(CView* pSender, LPARAM hint, CObject* pHint)
{
    if (m_HintListener)
        m_HintListener(pSender, hint, pHint);
    switch (hint)
    {
    case kHintInitialUpdate:
        break;
    case kHintEntryModified:
        if (auto* pModify = DYNAMIC_DOWNCAST(CTreeModify, pHint); pModify && !m_HintsSuspended)
            OnEntryModified(pModify->GetEntry());
        break;
    case kHintEntryAddedBehind:
        if (!m_HintsSuspended)
            OnEntryAddedBehind(pHint);
        break;
    case kHintEntryAddedChild:
        if (!m_HintsSuspended)
            OnEntryAddedChild(pHint);
        break;
    case kHintEntryDeleted:
        if (auto* pDelete = DYNAMIC_DOWNCAST(CTreeDelete, pHint); pDelete && !m_HintsSuspended)
            OnEntryDeleted(pDelete->GetEntry());
        break;
    case kHintEntryMarked:
        if (!m_HintsSuspended)
            OnEntryMarked(pHint);
        break;
    case kHintRebuildTree:
        if (!m_HintsSuspended && IsProjectLoaded())
            RebuildTree();
        break;
    case kHintCommitForm:
        if (!m_HintsSuspended)
            CommitAndShowSelection();
        break;
    case kHintExpandSelection:
        if (!m_HintsSuspended)
            if (HTREEITEM hItem = FindItemOfEntry(GetSelectedEntry()))
                Tree().Expand(hItem);
        break;
    case kHintBeforeStructureChange:
    case kHintBeforeMove:
        m_PreCommandBlock = 1;
        break;
    case kHintReloadSelectedChildren:
        ReloadSelectedChildren();
        break;
    case kHintImagesChanged:
        m_View.ResetImages();
        break;
    case kHintRebuildTreeViews:
        if (!m_View.CanLeaveCurrentEntry())
            throw new CUserException;
        break;
    case kHintSuspend:
        // A plain flag and no counter: one resume ends any number of suspends.
        m_HintsSuspended = 1;
        break;
    case kHintResume:
        m_HintsSuspended = 0;
        break;
    case kHintRedrawSelection:
        if (!m_HintsSuspended)
            ToggleSelectionTwice();
        break;
    default:
        break;
    }
}

void CProjectTreeUpdates::OnEntryModified(CTreeEntry* pEntry)
{
    HTREEITEM hItem = FindItemOfEntry(pEntry);
    if (hItem == nullptr)
        return;
    Tree().SetItemText(hItem, GetMarkedItemLabel(pEntry));
    const int image = pEntry->GetImageIndex();
    Tree().SetItemImage(hItem, image, image);
}

// bFirst wins over hAfter, and with neither the item goes last. The text is the caller's, the
// image the record's own.
HTREEITEM CProjectTreeUpdates::InsertItemOf(HTREEITEM hParent, HTREEITEM hAfter, bool bFirst, CTreeEntry* pEntry,
                                            const CString& text)
{
    const int image = pEntry->GetImageIndex();
    HTREEITEM hItem = bFirst    ? Tree().InsertFirstChild(hParent, text, image, image, pEntry)
                      : hAfter ? Tree().InsertAfter(hParent, hAfter, text, image, image, pEntry)
                               : Tree().InsertLastChild(hParent, text, image, image, pEntry);
    if (pEntry->HasChildItems(1))
        AddPlaceholderAndCollapse(hItem);
    return hItem;
}

void CProjectTreeUpdates::OnEntryAddedBehind(CObject* pHint)
{
    auto* pAdded = DYNAMIC_DOWNCAST(CTreeAddBehind, pHint);
    if (pAdded == nullptr || pAdded->GetNewEntry() == nullptr || !pAdded->GetNewEntry()->IsVisible())
        return;
    CTreeEntry* pEntry = pAdded->GetNewEntry();
    m_View.CommitFormToEntry(0);
    // Comes before the lookups, because filling the parent replaces its child items and may
    // already create the new record's item. One is inserted below only if there is still none, as
    // under a parent that was already showing its children.
    ExpandToEntry(pEntry);
    HTREEITEM hPredecessor = FindItemOfEntry(pAdded->GetPredecessor());
    HTREEITEM hParent = FindItemOfEntry(pAdded->GetParent());
    if (hParent != nullptr)
    {
        HTREEITEM hItem = FindItemOfEntry(pEntry);
        if (hItem == nullptr)
        {
            if (hPredecessor == nullptr)
                hItem = InsertItemOf(hParent, nullptr, false, pEntry, pEntry->GetDisplayName());
            else
            {
                CTreeEntry* pPredecessor = pAdded->GetPredecessor();
                // The predecessor's placeholder is taken away and comes back only if HasChildItems
                // still reports something below it, so an outdated expand button disappears. An
                // expanded predecessor gets none back.
                if (HasPlaceholderChild(hPredecessor))
                    DeleteChildItems(hPredecessor);
                hItem = InsertItemOf(hParent, hPredecessor, false, pEntry, GetItemLabel(pEntry));
                if (!Tree().IsExpanded(hPredecessor) && pPredecessor->HasChildItems(1) &&
                    Tree().GetFirstChild(hPredecessor) == nullptr)
                    AddPlaceholderAndCollapse(hPredecessor);
            }
        }
        if (pAdded->GetSelect())
        {
            Tree().Collapse(hItem);
            Tree().SelectItem(hItem);
            m_View.ActivateFormPane();
        }
    }
    m_PreCommandBlock = 0;
}

void CProjectTreeUpdates::OnEntryAddedChild(CObject* pHint)
{
    auto* pAdded = DYNAMIC_DOWNCAST(CTreeAddChild, pHint);
    if (pAdded == nullptr || pAdded->GetNewEntry() == nullptr || !pAdded->GetNewEntry()->IsVisible())
        return;
    CTreeEntry* pEntry = pAdded->GetNewEntry();
    m_View.CommitFormToEntry(0);
    ExpandToEntry(pEntry);
    if (HTREEITEM hParent = FindItemOfEntry(pAdded->GetParent()))
    {
        HTREEITEM hItem = FindItemOfEntry(pEntry);
        if (hItem == nullptr)
        {
            // A placeholder left beside the new item would make the next RefillChildItems take the
            // branch for unfilled, delete it and fill it anew.
            if (HasPlaceholderChild(hParent))
                DeleteChildItems(hParent);
            hItem = InsertItemOf(hParent, nullptr, true, pEntry, GetMarkedItemLabel(pEntry));
        }
        if (pAdded->GetSelect())
        {
            Tree().Collapse(hItem);
            Tree().SelectItem(hItem);
            m_View.ActivateFormPane();
        }
    }
    m_PreCommandBlock = 0;
}

void CProjectTreeUpdates::OnEntryDeleted(CTreeEntry* pEntry)
{
    HTREEITEM hItem = FindItemOfEntry(pEntry);
    // Done even when the record has no item, so that the list keeps no pointer to it.
    std::erase(m_MarkedList, pEntry);
    if (hItem != nullptr)
    {
        // Taking the selected item away moves the control's selection; that is no
        // selection change of the user's.
        RefillScope refill(*this);
        // OnEntryMarked reads item data through this handle, so it is cleared before its item is
        // deleted.
        if (m_LastSelectedItem == hItem)
            m_LastSelectedItem = nullptr;
        Tree().DeleteItem(hItem);
    }
    if (pEntry == nullptr || pEntry != GetSelectedTreeEntry())
        return;
    // The record must still be alive here, as its parent is read. The selected entry is fetched
    // again after MarkInViews, and it is marked only if it has moved off the deleted record.
    MarkInViews(pEntry->GetParent(), 1);
    if (CTreeEntry* pSelected = GetSelectedTreeEntry(); pSelected != nullptr && pSelected != pEntry)
    {
        SelectEntry(pSelected, 1);
        m_LastSelectedItem = Tree().GetSelectedItem();
    }
}

void CProjectTreeUpdates::OnEntryMarked(CObject* pHint)
{
    auto* pMark = DYNAMIC_DOWNCAST(CTreeMark, pHint);
    if (pMark == nullptr)
        return;
    // When RefreshAllTreeViews answers false for the last selected record's document, the mark is
    // dropped. Without a live last record this check is skipped.
    if (CTreeEntry* pLast = GetEntryOfItem(m_LastSelectedItem))
        if (CTreeDocument* pRoot = pLast->GetRootDocument(); pRoot != nullptr && !RefreshAllTreeViews(pRoot))
            return;
    CTreeEntry* pEntry = pMark->GetEntry();
    if (pEntry != nullptr && m_View.IsMarkTarget(pMark->GetTargetView()))
    {
        m_View.CommitFormToEntry(0);
        // Held at 0 during the expansion and selection, then set to 1 whatever it was before,
        // unlike a FlagScope.
        m_ExpansionHandling = 0;
        ExpandToEntry(pEntry);
        if (HTREEITEM hItem = FindItemOfEntry(pEntry))
        {
            Tree().SelectItem(hItem);
            SetMarkedRecord(pEntry);
            if (pMark->GetActivate())
                m_View.ActivateFormPane();
            if (pMark->GetRefill())
            {
                if (!IsDocumentBusy())
                {
                    RefillChildItems(hItem, pEntry);
                    m_View.MakeItemVisible(hItem);
                }
                Tree().Expand(hItem);
            }
        }
        m_ExpansionHandling = 1;
    }
    m_PreCommandBlock = 0;
}

// The last selected handle dies with the items and is cleared before they go. m_PreCommandBlock is
// left at 1 at the end, and without a document the tree stays empty.
void CProjectTreeUpdates::RebuildTree()
{
    UnmarkAll();
    m_PreCommandBlock = 1;
    RefillScope refill(*this);
    m_LastSelectedItem = nullptr;
    while (HTREEITEM hItem = Tree().GetRootItem())
        Tree().DeleteItem(hItem);
    if (CTreeDocument* pDocument = m_View.GetTreeDocument())
        pDocument->InsertIntoTree(&Tree());
}

// Works on the program's selected tree entry, not on the control's selection. The label is built
// after the commit, so it can show a name changed in the form.
void CProjectTreeUpdates::CommitAndShowSelection()
{
    CTreeEntry* pEntry = GetSelectedTreeEntry();
    if (pEntry == nullptr)
        return;
    m_View.CommitFormToEntry(0);
    const CString text = IsMarked(pEntry) ? CString(L"->") + GetItemLabel(pEntry) : GetItemLabel(pEntry);
    if (HTREEITEM hItem = FindItemOfEntry(pEntry))
    {
        Tree().SetItemText(hItem, text);
        const int image = pEntry->GetImageIndex();
        Tree().SetItemImage(hItem, image, image);
    }
}

void CProjectTreeUpdates::ReloadSelectedChildren()
{
    CTreeEntry* pEntry = GetSelectedTreeEntry();
    HTREEITEM hItem = FindItemOfEntry(pEntry);
    // This also covers a null record, for which FindItemOfEntry gives null, so pEntry can be used
    // below.
    if (hItem == nullptr)
        return;
    RefillScope refill(*this);
    if (!HasPlaceholderChild(hItem))
        DeleteChildItems(hItem);
    if (Tree().GetFirstChild(hItem) != nullptr)
        AddPlaceholderAndCollapse(hItem);
    pEntry->InsertChildItems(&Tree(), hItem, 0);
}

void CProjectTreeUpdates::ToggleSelectionTwice()
{
    HTREEITEM hItem = FindItemOfEntry(GetSelectedEntry());
    if (hItem == nullptr)
        return;
    // Both branches end in the state they began with. Where the control passes the toggles to
    // OnItemExpanding, an open branch is emptied and filled afresh, a closed one filled and
    // emptied again.
    if (Tree().IsExpanded(hItem))
    {
        Tree().Collapse(hItem);
        Tree().Expand(hItem);
    }
    else
    {
        Tree().Expand(hItem);
        Tree().Collapse(hItem);
    }
}

#pragma once
// What a project tree view keeps beside its window: the marked list with the "-> "
// marker, the flags of its hint handling and the snapshot of the activated record, and
// its answers to the view hints 0 to 17 of its document. All of it works on the view's
// tree control and its IProjectTreeView, so it runs without a window; the window view
// forwards its OnUpdate here and answers the few questions of IProjectTreeView.
//
// Items carry their records; an item without record is the placeholder that gives a
// branch its expand button before its children are filled.

#include "model/ProjectTreeView.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

#include <functional>
#include <vector>

class CObject;
class CTreeEntry;
class CView;

class CProjectTreeUpdates
{
public:
    using LabelPrefix = std::function<CString(CTreeEntry*)>;
    using HintListener = std::function<void(CView*, LPARAM, CObject*)>;

    explicit CProjectTreeUpdates(IProjectTreeView& view);
    ~CProjectTreeUpdates();
    CProjectTreeUpdates(const CProjectTreeUpdates&) = delete;
    CProjectTreeUpdates& operator=(const CProjectTreeUpdates&) = delete;

    // The view update: the listener first, then the answer to the hint. Hint 14 throws
    // CUserException when the form refuses to be left.
    void OnUpdate(CView* pSender, LPARAM hint, CObject* pHint);

    // The label prefix's text and the shown name; "--------" for no live record.
    CString GetItemLabel(CTreeEntry* pEntry) const;
    // "-> " and the label when the record is in the marked list, else the label.
    CString GetMarkedItemLabel(CTreeEntry* pEntry) const;
    BOOL IsMarked(CTreeEntry* pEntry) const;
    // The record becomes the marked tree entry, its item shows "-> " and the label.
    void MarkEntry(CTreeEntry* pEntry);
    void UnmarkAll();
    // Into the marked list with its arrow, leaving the marked record alone.
    void AddToMarkedList(CTreeEntry* pEntry);
    // With mark: the marked list is emptied unless Control is down, then the record is
    // marked. Nothing while hints are suspended; hints stay suspended meanwhile, so the
    // activation is the caller's.
    void SelectEntry(CTreeEntry* pEntry, int mark);
    // The snapshot is renewed, the record tells its content changed, its ancestors hear
    // that a child was activated, it that it was selected, and it becomes the marked
    // tree entry.
    void ActivateEntry(CTreeEntry* pEntry);
    // The selection's item: "->" before the shown name when marked, and the tree image.
    void RefreshSelectedItem(CTreeEntry* pEntry);

    // The record's item, searched depth-first from the first top-level item; null when
    // it has none.
    HTREEITEM FindItemOfEntry(CTreeEntry* pEntry) const;
    // A live record, or null for a placeholder or a record that is gone.
    CTreeEntry* GetEntryOfItem(HTREEITEM hItem) const;
    CTreeEntry* GetSelectedEntry() const;
    BOOL HasPlaceholderChild(HTREEITEM hItem) const;
    void DeleteChildItems(HTREEITEM hItem);
    void AddPlaceholderAndCollapse(HTREEITEM hItem);
    // The record reconciles itself, and when the item still shows its placeholder, or
    // has no children at all (a record that had nothing below it when it was shown, as a
    // folder just made), its children are put under it. The item is not expanded here.
    void RefillChildItems(HTREEITEM hItem, CTreeEntry* pEntry);
    // The children go, a selected record among them hears that it is deselected; a
    // placeholder comes back when the record has anything below it.
    void CollapseToPlaceholder(HTREEITEM hItem, CTreeEntry* pEntry);
    // Expands the ancestors of a record without item until the record gets one.
    void ExpandToEntry(CTreeEntry* pEntry);
    // The rest of an expansion the control announced: the refill, unless the record
    // is gone or the document is busy. Records that the expansion was handled.
    void OnItemExpanding(HTREEITEM hItem, bool bExpanding);

    // A copy of the record replaces the snapshot, whose copy goes under the delete mutex.
    void RenewSnapshot(CTreeEntry* pEntry);
    CTreeEntry* GetSnapshot() const { return m_pSnapshot; }
    // Hands the snapshot over to the caller; null afterwards.
    CTreeEntry* TakeSnapshot();

    void SetLabelPrefix(LabelPrefix prefix) { m_LabelPrefix = std::move(prefix); }
    void SetHintListener(HintListener listener) { m_HintListener = std::move(listener); }

    int GetHintsSuspended() const { return m_HintsSuspended; }
    void SetHintsSuspended(int value) { m_HintsSuspended = value; }
    int GetPreCommandBlock() const { return m_PreCommandBlock; }
    void SetPreCommandBlock(int value) { m_PreCommandBlock = value; }
    int GetRefillCounter() const { return m_RefillCounter; }
    int GetExpansionHandling() const { return m_ExpansionHandling; }
    void SetExpansionHandling(int value) { m_ExpansionHandling = value; }
    int GetExpansionHandled() const { return m_ExpansionHandled; }
    void SetExpansionHandled(int value) { m_ExpansionHandled = value; }
    HTREEITEM GetLastSelectedItem() const { return m_LastSelectedItem; }
    void SetLastSelectedItem(HTREEITEM hItem) { m_LastSelectedItem = hItem; }
    const std::vector<CTreeEntry*>& GetMarkedList() const { return m_MarkedList; }

    // Raises the refill counter for its life: selection changes are then ignored.
    class RefillScope
    {
    public:
        explicit RefillScope(CProjectTreeUpdates& updates) : m_Updates(updates) { ++m_Updates.m_RefillCounter; }
        ~RefillScope() { --m_Updates.m_RefillCounter; }
        RefillScope(const RefillScope&) = delete;
        RefillScope& operator=(const RefillScope&) = delete;

    private:
        CProjectTreeUpdates& m_Updates;
    };

private:
    ITreeControl& Tree() const;
    BOOL IsDocumentBusy();
    void DropSnapshot();
    HTREEITEM InsertItemOf(HTREEITEM hParent, HTREEITEM hAfter, bool bFirst, CTreeEntry* pEntry,
                           const CString& text);
    void OnEntryModified(CTreeEntry* pEntry);
    void OnEntryAddedBehind(CObject* pHint);
    void OnEntryAddedChild(CObject* pHint);
    void OnEntryDeleted(CTreeEntry* pEntry);
    void OnEntryMarked(CObject* pHint);
    void RebuildTree();
    void CommitAndShowSelection();
    void ReloadSelectedChildren();
    void ToggleSelectionTwice();

    IProjectTreeView& m_View;
    LabelPrefix m_LabelPrefix;
    HintListener m_HintListener;
    std::vector<CTreeEntry*> m_MarkedList;
    CTreeEntry* m_pSnapshot = nullptr;
    int m_HintsSuspended = 0;
    int m_PreCommandBlock = 0;
    int m_RefillCounter = 0;
    int m_ExpansionHandling = 0;
    int m_ExpansionHandled = 0;
    HTREEITEM m_LastSelectedItem = nullptr;
};

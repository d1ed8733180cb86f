#pragma once
// The project tree view as the tree model reaches it: the view of the active project
// window that shows the records in its tree control. The view implements it; the
// model only asks through it.

#include "model/TreeControl.h"

class CTreeDocument;
class CTreeEntry;
class CView;

class IProjectTreeView
{
public:
    virtual ~IProjectTreeView() = default;

    // The record of the view's current item; null when there is none.
    virtual CTreeEntry* GetCurrentEntry() = 0;
    virtual ITreeControl* GetTreeControl() = 0;
    // The item that shows the record; null when the tree has none for it.
    virtual HTREEITEM FindItemOfEntry(CTreeEntry* pEntry) = 0;
    virtual void CollapseItem(HTREEITEM hItem) = 0;
    // Writes the edits of the open form into the selected record.
    virtual void CommitFormToEntry(int flag) = 0;
    // While suspended, selection events leave the records alone: records are changing
    // their parents.
    virtual void SuspendSelectionHandling() {}
    virtual void ResumeSelectionHandling() {}
    // Collapses the item to its placeholder and fills its children anew.
    virtual void RefillItem(HTREEITEM /*hItem*/) {}
    // The selection moves to the next visible item (the Space key).
    virtual void SelectNextVisibleItem() {}
    // Afterwards the view's list of marked records holds only the record; the marked
    // record stays as it is.
    virtual void ReplaceMarkedList(CTreeEntry* /*pEntry*/) {}

    // What the answers to view hints ask of the view's window.
    // The document whose records the view shows; null before it is attached.
    virtual CTreeDocument* GetTreeDocument() { return nullptr; }
    // FALSE when the open form refuses to let its record go.
    virtual BOOL CanLeaveCurrentEntry() { return TRUE; }
    // The form column takes the focus.
    virtual void ActivateFormPane() {}
    // Whether a mark hint meant for the view applies here: none, this view or its form.
    virtual BOOL IsMarkTarget(CView* pTargetView) { return pTargetView == nullptr; }
    virtual BOOL IsControlKeyDown() { return FALSE; }
    // Scrolls the item into view and, when the view does so after a refill, fully left.
    virtual void MakeItemVisible(HTREEITEM /*hItem*/) {}
    // The application image list is set again and the view redrawn at once.
    virtual void ResetImages() {}
    // The record's children are about to be put under its item anew.
    virtual void OnBeforeRefill(CTreeEntry* /*pEntry*/) {}
};

#pragma once
// The project tree view as the tree model reaches it: the view of the active project
// window that shows the records in its tree control. The view implements it; the
// model only asks through it.

#include "model/TreeControl.h"

class CTreeEntry;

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
};

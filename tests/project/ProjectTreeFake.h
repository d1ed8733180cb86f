#pragma once
// A project tree view without a window: the fake tree control, the view's hint answers
// and a form whose refusal and commits the test sets and counts. Installed as the active
// project tree, so that the selected tree entry is its selected record.

#include "../model/FakeTreeControl.h"

#include "model/ProjectTreeView.h"
#include "model/TreeDocument.h"
#include "model/TreeModelShell.h"
#include "platform/View.h"
#include "project/ProjectTreeUpdates.h"

class CFakeProjectTree : public CView, public IProjectTreeView, public ITreeModelShell
{
public:
    explicit CFakeProjectTree(CTreeDocument& document) : m_Document(document)
    {
        document.AddView(this);
        SetTreeModelShell(this);
    }
    ~CFakeProjectTree() override { SetTreeModelShell(nullptr); }

    CTreeEntry* GetCurrentEntry() override { return updates.GetSelectedEntry(); }
    ITreeControl* GetTreeControl() override { return &tree; }
    HTREEITEM FindItemOfEntry(CTreeEntry* pEntry) override { return updates.FindItemOfEntry(pEntry); }
    void CollapseItem(HTREEITEM hItem) override { tree.Collapse(hItem); }
    void CommitFormToEntry(int /*flag*/) override { ++commits; }
    CTreeDocument* GetTreeDocument() override { return &m_Document; }
    BOOL CanLeaveCurrentEntry() override { return canLeave; }
    BOOL IsControlKeyDown() override { return controlDown; }

    void PostDocumentChanged() override {}
    CTreeDocument* GetActiveTreeDocument() override { return &m_Document; }
    IProjectTreeView* GetActiveProjectTree() override { return this; }

    // The text of the record's item; empty when it has none.
    CString TextOf(CTreeEntry* pEntry) { return ItemOf(pEntry) ? ItemOf(pEntry)->text : CString(); }
    CFakeTreeControl::Item* ItemOf(CTreeEntry* pEntry)
    {
        HTREEITEM hItem = updates.FindItemOfEntry(pEntry);
        return hItem != nullptr ? CFakeTreeControl::ItemOf(hItem) : nullptr;
    }
    void Select(CTreeEntry* pEntry) { tree.SelectItem(updates.FindItemOfEntry(pEntry)); }
    void Expand(CTreeEntry* pEntry)
    {
        HTREEITEM hItem = updates.FindItemOfEntry(pEntry);
        updates.OnItemExpanding(hItem, true);
        tree.Expand(hItem);
    }

    CFakeTreeControl tree;
    CProjectTreeUpdates updates{*this};
    BOOL canLeave = TRUE;
    BOOL controlDown = FALSE;
    int commits = 0;

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override { updates.OnUpdate(pSender, lHint, pHint); }

private:
    CTreeDocument& m_Document;
};

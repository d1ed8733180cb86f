// Refreshing a record's item in the active project tree view.

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ActiveTreeLookups.h"
#include "model/ProjectTreeView.h"
#include "model/TreeEntry.h"

void CTreeEntry::CollapseAndRefreshTreeItem(CTreeEntry* pEntry)
{
    if (!IsValidPtr(pEntry))
        return;
    IProjectTreeView* view = GetActiveProjectTree();
    if (view == nullptr)
        return;
    if (HTREEITEM item = view->FindItemOfEntry(pEntry))
        view->CollapseItem(item);
    // Runs even when the view found no item above. RefreshTreeItem makes its own search and, where
    // it finds the record, rebuilds the children and expands the item again.
    pEntry->RefreshTreeItem(view->GetTreeControl());
}

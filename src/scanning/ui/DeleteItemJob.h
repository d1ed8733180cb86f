#pragma once
// Deletes one item of a tree control from the job list, so that a take-over started in
// the tree's own key or mouse handling does not delete the item under it.

#include "foundation/system/jobs/Job.h"

#include <wx/treectrl.h>
#include <wx/weakref.h>

class CDeleteItem : public CvgJob
{
public:
    CDeleteItem(wxTreeCtrl* pTree, const wxTreeItemId& item) : m_pTree(pTree), m_Item(item) {}

    void Run() override;
    CString GetName() const override { return L"DeleteItem"; }

protected:
    BOOL IsDone() const override { return m_Done; }

private:
    wxWeakRef<wxTreeCtrl> m_pTree;
    wxTreeItemId m_Item;
    BOOL m_Done = FALSE;
};

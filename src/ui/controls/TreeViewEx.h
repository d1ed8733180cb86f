#pragma once
// The base of the project tree view: a document view over a tree whose items carry
// their records, with the helpers of lazily filled branches (a placeholder child, value
// 0 and no text, gives a branch its expand button) and a search by item value. When it
// is destroyed it releases the observer that the derived view registered with its
// tree document.

#include "platform/View.h"
#include "platform/WinTypes.h"
#include "ui/controls/WxTreeControl.h"

#include <wx/treectrl.h>

class CDocumentNotify;

class CTreeViewEx : public wxTreeCtrl, public CView
{
    DECLARE_DYNAMIC(CTreeViewEx)
public:
    CTreeViewEx();
    ~CTreeViewEx() override;

    // A bordered tree by default; the hidden root is always added.
    bool Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTR_HAS_BUTTONS | wxBORDER_SIMPLE);

    // The tree as the records fill it.
    ITreeControl* GetTreeControl();

    // TRUE when the item has a first child.
    virtual BOOL HasChildItems(const wxTreeItemId& item);

    // The first item from the start (the first top-level item without one) to the end
    // of the tree, in depth-first order, whose value is the one sought; invalid when
    // there is none.
    wxTreeItemId FindItemByData(DWORD_PTR data, const wxTreeItemId& start);
    void DeleteChildItems(const wxTreeItemId& item);
    // Deletes the children whose value is 0.
    void DeleteDummyChildren(const wxTreeItemId& item);
    // Puts a placeholder first among the item's children and collapses the item.
    void AddDummyChildAndCollapse(const wxTreeItemId& item);
    BOOL HasDummyChild(const wxTreeItemId& item);

protected:
    // Created by the derived view and owned by its tree document's observer list.
    CDocumentNotify* m_pDocumentObserver = nullptr;

private:
    CWxTreeControl m_TreeControl{*this};
};

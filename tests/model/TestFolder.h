#pragma once
// A container record as record classes build one: a child array created on first
// insertion, the shared bodies for its children, and a visibility that tests set.

#include "model/TreeEntry.h"

class CTestFolder : public CTreeEntry
{
public:
    explicit CTestFolder(const wchar_t* name = L"", int visible = 1) : m_name(name), m_visible(visible) {}
    ~CTestFolder() override
    {
        DeleteChildEntries(m_children);
        delete m_children;
    }

    CString GetDisplayName() override { return m_name; }
    int GetImageIndex() override { return 3; }
    int IsVisible() override { return m_visible; }
    CTreeEntry* GetVisiblePredecessor(CObject* pChild) override
    {
        CTreeEntry* predecessor = nullptr;
        FindVisiblePredecessor(m_children, pChild, predecessor);
        return predecessor;
    }
    void SetDocument(CObject* pDocument) override
    {
        CTreeEntry::SetDocument(pDocument);
        SetDocumentOfChildren(m_children, pDocument);
    }
    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override
    {
        InsertThisIntoTree(pTree, hParentItem, expand);
    }
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override
    {
        InsertItemsOfArray(m_children, pTree, hItem, expand);
    }
    int HasChildItems(int /*visibleOnly*/) override { return HasChildren(m_children); }

    // Appends a new child folder and answers it.
    CTestFolder* AddChild(const wchar_t* name, int visible = 1, int notifyViews = 0)
    {
        auto* child = new CTestFolder(name, visible); // owned by m_children
        AttachAsChild(child, m_children, this, notifyViews);
        return child;
    }

    CObArray* m_children = nullptr;
    CString m_name;
    int m_visible;
};

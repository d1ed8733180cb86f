#pragma once
// The walk records of the model tests as they put themselves into a tree and take part
// in dragging: each puts its children below its item, offers its name as drag data and
// records the pastes it gets.

#include "../../../model/WalkRecords.h"

#include "model/DragState.h"
#include "platform/OleDataSource.h"
#include "platform/RegisteredNames.h"

#include <utility>
#include <vector>

class CTreeTestRecord : public CWalkRecord
{
public:
    using CWalkRecord::CWalkRecord;

    void InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand) override
    {
        InsertThisIntoTree(pTree, hParentItem, expand);
    }
    void InsertChildItems(ITreeControl* pTree, HTREEITEM hItem, int expand) override
    {
        InsertItemsOfArray(m_Folders, pTree, hItem, expand);
    }
    int CanDrag() override { return canDrag; }
    int FillDataSource(COleDataSource* pDataSource) override
    {
        const std::string name = ToUTF8(m_Name);
        pDataSource->CacheGlobalData(static_cast<CLIPFORMAT>(Format()), std::vector<BYTE>(name.begin(), name.end()));
        return 1;
    }
    int CanPaste(COleDataObject* /*pDataObject*/, int /*keyState*/) override { return canPaste; }
    int PasteFromDataObject(COleDataObject* /*pDataObject*/, int dropEffect, CTreeDocument* /*pDocument*/) override
    {
        pastes.emplace_back(dropEffect, DropInProgress);
        if (!pasteSucceeds)
            return 0;
        Add(L"Eingefügt");
        return 1;
    }

    CTreeTestRecord* Add(const wchar_t* name)
    {
        auto* child = new CTreeTestRecord(name); // owned by m_Folders
        AttachAsChild(child, m_Folders, this, 0);
        return child;
    }
    static UINT Format() { return RegisterClipboardFormatW(L"TreeTestRecord_xml"); }

    int canDrag = 1;
    int canPaste = 1;
    int pasteSucceeds = 1;
    // Drop effect and DropInProgress of every paste.
    std::vector<std::pair<int, int>> pastes;
};

// A document over a test record as its root.
class CTreeTestDocument : public CWalkDocument
{
public:
    CTreeTestRecord* MakeTestRoot(const wchar_t* name = L"Projekt")
    {
        delete m_pRoot;
        auto* root = new CTreeTestRecord(name);
        m_pRoot = root;
        root->SetDocument(this);
        return root;
    }
};

#pragma once
// An in-memory tree control: items with text, images, data and expanded state.

#include "model/TreeControl.h"

#include <memory>
#include <vector>

class CFakeTreeControl : public ITreeControl
{
public:
    struct Item
    {
        Item* parent = nullptr;
        CString text;
        int image = 0;
        int selectedImage = 0;
        CObject* data = nullptr;
        bool expanded = false;
        std::vector<std::unique_ptr<Item>> children;
    };

    HTREEITEM InsertLastChild(HTREEITEM hParent, const CString& text, int image, int selectedImage,
                              CObject* pData) override
    {
        Item* parent = hParent != nullptr ? ItemOf(hParent) : &m_root;
        auto item = std::make_unique<Item>();
        item->parent = parent;
        item->text = text;
        item->image = image;
        item->selectedImage = selectedImage;
        item->data = pData;
        parent->children.push_back(std::move(item));
        return HandleOf(parent->children.back().get());
    }
    HTREEITEM GetFirstChild(HTREEITEM hItem) const override
    {
        const Item* item = hItem != nullptr ? ItemOf(hItem) : &m_root;
        return item->children.empty() ? nullptr : HandleOf(item->children.front().get());
    }
    HTREEITEM GetNextSibling(HTREEITEM hItem) const override
    {
        const Item* item = ItemOf(hItem);
        const auto& siblings = item->parent->children;
        for (size_t i = 0; i + 1 < siblings.size(); ++i)
        {
            if (siblings[i].get() == item)
                return HandleOf(siblings[i + 1].get());
        }
        return nullptr;
    }
    HTREEITEM GetRootItem() const override { return GetFirstChild(nullptr); }
    CObject* GetItemData(HTREEITEM hItem) const override { return ItemOf(hItem)->data; }
    BOOL IsExpanded(HTREEITEM hItem) const override { return ItemOf(hItem)->expanded; }
    void Expand(HTREEITEM hItem) override { ItemOf(hItem)->expanded = true; }
    void Collapse(HTREEITEM hItem) override { ItemOf(hItem)->expanded = false; }
    void DeleteItem(HTREEITEM hItem) override
    {
        Item* item = ItemOf(hItem);
        auto& siblings = item->parent->children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
        {
            if (it->get() == item)
            {
                siblings.erase(it);
                return;
            }
        }
    }

    static Item* ItemOf(HTREEITEM hItem) { return reinterpret_cast<Item*>(hItem); }
    static HTREEITEM HandleOf(const Item* item)
    {
        return reinterpret_cast<HTREEITEM>(const_cast<Item*>(item));
    }
    const Item& Root() const { return m_root; }

private:
    Item m_root;
};

/*
 * Keeps a tree of items behind the ITreeControl interface, so that code working on a tree control
 * can run in tests without a window. A handle is simply the address of its Item, and ItemOf and
 * HandleOf cast between the two. The insert methods choose a parent and an index and leave the
 * rest to InsertAt. Top-level items are children of m_root, for which a null parent handle stands.
 * Tests can look at the items directly through ItemOf and Root.
 */
#pragma once
// An in-memory tree control: items with text, images, data, expanded state and one
// selected item.

#include "model/TreeControl.h"

#include <cstddef>
#include <memory>
#include <vector>

class CFakeTreeControl : public ITreeControl
{
public:
    // An item owns its children through unique_ptr, so its address, and with it the handle, stays
    // valid while the vector around it grows or shifts. The parent and data pointers are not
    // owned.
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
        return InsertAt(parent, parent->children.size(), text, image, selectedImage, pData);
    }
    HTREEITEM InsertFirstChild(HTREEITEM hParent, const CString& text, int image, int selectedImage,
                               CObject* pData) override
    {
        return InsertAt(hParent != nullptr ? ItemOf(hParent) : &m_root, 0, text, image, selectedImage, pData);
    }
    // Searches the parent's children for hAfter and inserts behind it: with a, b, c and hAfter b
    // the index is 1 and the new item goes to 2, before c. If hAfter is null or no child of this
    // parent, the search runs to the end and the item becomes the first child.
    HTREEITEM InsertAfter(HTREEITEM hParent, HTREEITEM hAfter, const CString& text, int image, int selectedImage,
                          CObject* pData) override
    {
        Item* parent = hParent != nullptr ? ItemOf(hParent) : &m_root;
        size_t index = 0;
        while (index < parent->children.size() && parent->children[index].get() != ItemOf(hAfter))
            ++index;
        return InsertAt(parent, index < parent->children.size() ? index + 1 : 0, text, image, selectedImage, pData);
    }
    // The handle is followed unchecked, here and in the accessors below, so it must belong to an
    // item that still exists.
    CString GetItemText(HTREEITEM hItem) const override { return ItemOf(hItem)->text; }
    void SetItemText(HTREEITEM hItem, const CString& text) override { ItemOf(hItem)->text = text; }
    int GetItemImage(HTREEITEM hItem) const override { return ItemOf(hItem)->image; }
    void SetItemImage(HTREEITEM hItem, int image, int selectedImage) override
    {
        ItemOf(hItem)->image = image;
        ItemOf(hItem)->selectedImage = selectedImage;
    }
    HTREEITEM GetSelectedItem() const override { return HandleOf(m_selected); }
    // A null handle clears the selection.
    void SelectItem(HTREEITEM hItem) override { m_selected = ItemOf(hItem); }
    HTREEITEM GetFirstChild(HTREEITEM hItem) const override
    {
        const Item* item = hItem != nullptr ? ItemOf(hItem) : &m_root;
        return item->children.empty() ? nullptr : HandleOf(item->children.front().get());
    }
    HTREEITEM GetNextSibling(HTREEITEM hItem) const override
    {
        const Item* item = ItemOf(hItem);
        const auto& siblings = item->parent->children;
        // Stops before the last item, which has no next sibling. Written as i + 1 because size() -
        // 1 would wrap around for an empty list.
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
                // Erasing destroys the item with its whole subtree, so a selection anywhere in it
                // is cleared first. Afterwards m_selected would dangle, and Contains could no
                // longer climb its parent links.
                if (Contains(item, m_selected))
                    m_selected = nullptr;
                siblings.erase(it);
                // The erase has invalidated the iterator, so the loop must not go on.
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
    HTREEITEM InsertAt(Item* parent, size_t index, const CString& text, int image, int selectedImage, CObject* pData)
    {
        auto item = std::make_unique<Item>();
        item->parent = parent;
        item->text = text;
        item->image = image;
        item->selectedImage = selectedImage;
        item->data = pData;
        // Taken before the move below, which leaves item empty.
        Item* inserted = item.get();
        parent->children.insert(parent->children.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        return HandleOf(inserted);
    }
    // Climbs from other to the top. An item contains itself, and a null other, as with no
    // selection, gives false.
    static bool Contains(const Item* item, const Item* other)
    {
        for (const Item* up = other; up != nullptr; up = up->parent)
            if (up == item)
                return true;
        return false;
    }

    // Its own parent stays null, which ends the climb in Contains.
    Item m_root;
    Item* m_selected = nullptr;
};

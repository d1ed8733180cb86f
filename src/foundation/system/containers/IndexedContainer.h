#pragma once
// A unique array of wrapper items that the container makes, one per wrapped object,
// with a second map from the object's address text to its item, so that the item of
// an object is found directly. TItem offers SetObject(TObject*); the accessor answers
// the object an item wraps. The container owns the items it holds.

#include "foundation/system/containers/UniqueTypedArray.h"

#include <memory>
#include <utility>

template <class TItem, class TObject> class CIndexedContainer : public CUniqueTypedArray<TItem>
{
public:
    using ObjectAccessor = std::function<TObject*(TItem* pItem)>;

    // An empty accessor gives no object for any item.
    explicit CIndexedContainer(ObjectAccessor accessor = {}) : m_Accessor(std::move(accessor)) {}
    ~CIndexedContainer() override { DeleteAll(); }

    BOOL ContainsObject(TObject* pObject) const
    {
        TItem* pItem = nullptr;
        return m_ObjectMap.Lookup(PtrKeyStr(pObject), pItem);
    }

    // Makes an item for the object unless the object is held already.
    void AddObject(TObject* pObject)
    {
        if (ContainsObject(pObject))
            return;
        auto pItem = std::make_unique<TItem>();
        pItem->SetObject(pObject);
        TObject* pWrapped = ObjectOf(pItem.get());
        // An item that is not taken goes again instead of being lost.
        if (this->Contains(pItem.get()) || (pWrapped != nullptr && ContainsObject(pWrapped)))
            return;
        this->m_Array.Add(pItem.get());
        this->m_Map.SetAt(PtrKeyStr(pItem.get()), pItem.get());
        if (pWrapped != nullptr)
            m_ObjectMap.SetAt(PtrKeyStr(pWrapped), pItem.get());
        pItem.release(); // the container holds it now
    }

    // Takes the item out and deletes it; FALSE when it is not held.
    BOOL Remove(TItem* pItem) override
    {
        if (!this->Contains(pItem))
            return FALSE;
        TObject* pWrapped = ObjectOf(pItem);
        this->m_Map.RemoveKey(PtrKeyStr(pItem));
        TItem* pMapped = nullptr;
        if (pWrapped != nullptr && m_ObjectMap.Lookup(PtrKeyStr(pWrapped), pMapped) && pMapped == pItem)
            m_ObjectMap.RemoveKey(PtrKeyStr(pWrapped));
        this->RemoveFromArray(pItem);
        delete pItem;
        return TRUE;
    }

    // The items are the container's own: emptying it deletes them, and no object stays
    // mapped to an item that is gone.
    void Clear() override { DeleteAll(); }
    void DeleteAll() override
    {
        CUniqueTypedArray<TItem>::DeleteAll();
        m_ObjectMap.RemoveAll();
    }

    // Looked up with the address text of an object, it gives that object's item.
    const CTypedPtrMap<CMapStringToOb, CString, TItem*>& GetObjectMap() const { return m_ObjectMap; }

private:
    TObject* ObjectOf(TItem* pItem) const { return m_Accessor ? m_Accessor(pItem) : nullptr; }

    CTypedPtrMap<CMapStringToOb, CString, TItem*> m_ObjectMap{10};
    ObjectAccessor m_Accessor;
};

#pragma once
// Hash maps with POSITION iteration, as the framework's CMap family.
// Iteration runs in insertion order (a key set again keeps its place; a key removed
// and added again goes to the end), so every walk over a map is reproducible.
// GetNextAssoc moves the position on before it answers, so the entry just answered
// may be removed during the walk; removing the entry the position now points at
// leaves the position dangling, as in the framework.
// Values of new entries made by operator[] start value-initialised (null, 0, empty).

#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/Object.h"
#include "platform/WinTypes.h"

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap : public CObject
{
public:
    using BASE_KEY = KEY;
    using BASE_ARG_KEY = ARG_KEY;
    using BASE_VALUE = VALUE;
    using BASE_ARG_VALUE = ARG_VALUE;

    explicit CMap(INT_PTR nBlockSize = 10);
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_index.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_index.empty(); }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const;
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    VALUE& operator[](ARG_KEY key);
    // The same for a key at hand as a KEY: no copy of it is made to look it up.
    BOOL Lookup(const KEY& key, VALUE& rValue) const requires(!std::is_same_v<KEY, ARG_KEY>);
    void SetAt(const KEY& key, ARG_VALUE newValue) requires(!std::is_same_v<KEY, ARG_KEY>)
    {
        Entry(key) = newValue;
    }
    VALUE& operator[](const KEY& key) requires(!std::is_same_v<KEY, ARG_KEY>) { return Entry(key); }
    // A key no longer needed moves into the table.
    VALUE& operator[](KEY&& key) requires(!std::is_same_v<KEY, ARG_KEY>) { return Entry(std::move(key)); }
    BOOL RemoveKey(ARG_KEY key);
    void RemoveAll();

    POSITION GetStartPosition() const { return m_first; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;
    // A size hint only: the table grows by itself.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);

private:
    // The key is copied or moved into the table only when it is not there yet.
    template <class K> VALUE& Entry(K&& key);

    // The entry lives in the hash table's node, whose address never changes;
    // the links give the insertion order.
    struct Assoc : __POSITION
    {
        VALUE value{};
        const KEY* key = nullptr;
        Assoc* prev = nullptr;
        Assoc* next = nullptr;
    };

    std::unordered_map<KEY, Assoc, std::hash<KEY>> m_index;
    Assoc* m_first = nullptr;
    Assoc* m_last = nullptr;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::CMap(INT_PTR /*nBlockSize: entries live in the hash table*/)
{
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(ARG_KEY key, VALUE& rValue) const
{
    auto found = m_index.find(KEY(key));
    if (found == m_index.end())
        return FALSE;
    rValue = found->second.value;
    return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Lookup(const KEY& key, VALUE& rValue) const
    requires(!std::is_same_v<KEY, ARG_KEY>)
{
    auto found = m_index.find(key);
    if (found == m_index.end())
        return FALSE;
    rValue = found->second.value;
    return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::operator[](ARG_KEY key)
{
    return Entry(KEY(key));
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
template <class K>
VALUE& CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::Entry(K&& key)
{
    auto [entry, inserted] = m_index.try_emplace(std::forward<K>(key));
    Assoc& assoc = entry->second;
    if (inserted)
    {
        assoc.key = &entry->first;
        assoc.prev = m_last;
        if (m_last != nullptr)
            m_last->next = &assoc;
        else
            m_first = &assoc;
        m_last = &assoc;
    }
    return assoc.value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
BOOL CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveKey(ARG_KEY key)
{
    auto found = m_index.find(KEY(key));
    if (found == m_index.end())
        return FALSE;
    Assoc& assoc = found->second;
    if (assoc.prev != nullptr)
        assoc.prev->next = assoc.next;
    else
        m_first = assoc.next;
    if (assoc.next != nullptr)
        assoc.next->prev = assoc.prev;
    else
        m_last = assoc.prev;
    m_index.erase(found);
    return TRUE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::RemoveAll()
{
    m_index.clear();
    m_first = m_last = nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                        VALUE& rValue) const
{
    if (rNextPosition == nullptr)
        AfxThrowInvalidArgException();
    const Assoc* assoc = static_cast<const Assoc*>(rNextPosition);
    rNextPosition = assoc->next;
    rKey = *assoc->key;
    rValue = assoc->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
void CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>::InitHashTable(UINT hashSize, BOOL /*bAllocNow*/)
{
    m_index.reserve(hashSize);
}

// The framework's named maps. Those holding pointers do not own what they point to.
// They are not archived by the program, so they are not serializable here.
extern template class CMap<CString, LPCWSTR, CObject*, CObject*>;
extern template class CMap<CString, LPCWSTR, CString, LPCWSTR>;
extern template class CMap<CString, LPCWSTR, void*, void*>;
extern template class CMap<void*, void*, void*, void*>;

class CMapStringToOb : public CMap<CString, LPCWSTR, CObject*, CObject*>
{
    DECLARE_DYNAMIC(CMapStringToOb)
public:
    using CMap::CMap;
};

class CMapStringToString : public CMap<CString, LPCWSTR, CString, LPCWSTR>
{
    DECLARE_DYNAMIC(CMapStringToString)
public:
    using CMap::CMap;
};

class CMapStringToPtr : public CMap<CString, LPCWSTR, void*, void*>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    using CMap::CMap;
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    using CMap::CMap;
};

// A pointer map of the framework that hands out its values as VALUE (a pointer type)
// instead of CObject* or void*. Assigning through the base's operator[] stays possible.
template <class BASE_CLASS, class KEY, class VALUE> class CTypedPtrMap : public BASE_CLASS
{
public:
    using BASE_CLASS::BASE_CLASS;

    BOOL Lookup(typename BASE_CLASS::BASE_ARG_KEY key, VALUE& rValue) const
    {
        typename BASE_CLASS::BASE_VALUE value = nullptr;
        if (!BASE_CLASS::Lookup(key, value))
            return FALSE;
        rValue = static_cast<VALUE>(value);
        return TRUE;
    }
    void SetAt(typename BASE_CLASS::BASE_ARG_KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, newValue); }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        typename BASE_CLASS::BASE_VALUE value = nullptr;
        BASE_CLASS::GetNextAssoc(rNextPosition, rKey, value);
        rValue = static_cast<VALUE>(value);
    }
};

// Removes the first entry whose value is null, in iteration order; 1 when one was
// removed, 0 when every value is set. Records call it once per entry they dropped.
int RemoveFirstNullEntry(CMapStringToOb& map);

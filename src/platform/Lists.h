#pragma once
// Doubly linked lists addressed by POSITION, as the framework's CList family.
// A POSITION stays valid until its own element is removed, so the usual loop
// "POSITION cur = pos; GetNext(pos); ... RemoveAt(cur);" may remove while walking.
// A null POSITION where an element is needed, or GetHead/GetTail/RemoveHead/RemoveTail
// on an empty list, raise the framework's invalid-argument exception.

#include "platform/CString.h"
#include "platform/Exceptions.h"
#include "platform/Object.h"
#include "platform/WinTypes.h"

#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject
{
public:
    explicit CList(INT_PTR nBlockSize = 10);
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    TYPE& GetHead() { return ElementOf(m_head); }
    const TYPE& GetHead() const { return ElementOf(m_head); }
    TYPE& GetTail() { return ElementOf(m_tail); }
    const TYPE& GetTail() const { return ElementOf(m_tail); }
    TYPE RemoveHead();
    TYPE RemoveTail();
    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(m_head, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(m_tail, newElement); }
    void RemoveAll();

    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }
    // Answer the element at rPosition and move rPosition on (null past the end).
    TYPE& GetNext(POSITION& rPosition);
    const TYPE& GetNext(POSITION& rPosition) const;
    TYPE& GetPrev(POSITION& rPosition);
    const TYPE& GetPrev(POSITION& rPosition) const;
    TYPE& GetAt(POSITION position) { return ElementOf(position); }
    const TYPE& GetAt(POSITION position) const { return ElementOf(position); }
    void SetAt(POSITION position, ARG_TYPE newElement) { ElementOf(position) = newElement; }
    void RemoveAt(POSITION position);
    // A null position inserts at the head (InsertBefore) or at the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement);
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement);

    // Searches from the element after startAfter (from the head when it is null).
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const;
    // Null when nIndex is negative or not below the count.
    POSITION FindIndex(INT_PTR nIndex) const;

private:
    struct Node : __POSITION
    {
        explicit Node(ARG_TYPE value) : data(value) {}
        TYPE data;
        Node* prev = nullptr;
        Node* next = nullptr;
    };

    static Node* NodeOf(POSITION position);
    static TYPE& ElementOf(POSITION position) { return NodeOf(position)->data; }
    void Unlink(Node* node);

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};

template <class TYPE, class ARG_TYPE>
CList<TYPE, ARG_TYPE>::CList(INT_PTR /*nBlockSize: nodes are allocated one by one*/)
{
}

template <class TYPE, class ARG_TYPE>
typename CList<TYPE, ARG_TYPE>::Node* CList<TYPE, ARG_TYPE>::NodeOf(POSITION position)
{
    if (position == nullptr)
        AfxThrowInvalidArgException();
    return static_cast<Node*>(position);
}

template <class TYPE, class ARG_TYPE> TYPE CList<TYPE, ARG_TYPE>::RemoveHead()
{
    Node* node = NodeOf(m_head);
    TYPE value = std::move(node->data);
    Unlink(node);
    return value;
}

template <class TYPE, class ARG_TYPE> TYPE CList<TYPE, ARG_TYPE>::RemoveTail()
{
    Node* node = NodeOf(m_tail);
    TYPE value = std::move(node->data);
    Unlink(node);
    return value;
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::RemoveAll()
{
    Node* node = m_head;
    while (node != nullptr)
    {
        Node* next = node->next;
        delete node;
        node = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
}

template <class TYPE, class ARG_TYPE> TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition)
{
    Node* node = NodeOf(rPosition);
    rPosition = node->next;
    return node->data;
}

template <class TYPE, class ARG_TYPE> const TYPE& CList<TYPE, ARG_TYPE>::GetNext(POSITION& rPosition) const
{
    Node* node = NodeOf(rPosition);
    rPosition = node->next;
    return node->data;
}

template <class TYPE, class ARG_TYPE> TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition)
{
    Node* node = NodeOf(rPosition);
    rPosition = node->prev;
    return node->data;
}

template <class TYPE, class ARG_TYPE> const TYPE& CList<TYPE, ARG_TYPE>::GetPrev(POSITION& rPosition) const
{
    Node* node = NodeOf(rPosition);
    rPosition = node->prev;
    return node->data;
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::RemoveAt(POSITION position)
{
    Unlink(NodeOf(position));
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertBefore(POSITION position, ARG_TYPE newElement)
{
    Node* before = static_cast<Node*>(position);
    if (before == nullptr)
        before = m_head;
    Node* node = new Node(newElement); // owned by the list until Unlink or RemoveAll
    node->next = before;
    node->prev = before != nullptr ? before->prev : m_tail;
    if (node->prev != nullptr)
        node->prev->next = node;
    else
        m_head = node;
    if (before != nullptr)
        before->prev = node;
    else
        m_tail = node;
    ++m_count;
    return node;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::InsertAfter(POSITION position, ARG_TYPE newElement)
{
    Node* after = static_cast<Node*>(position);
    if (after == nullptr)
        after = m_tail;
    Node* node = new Node(newElement); // owned by the list until Unlink or RemoveAll
    node->prev = after;
    node->next = after != nullptr ? after->next : m_head;
    if (node->next != nullptr)
        node->next->prev = node;
    else
        m_tail = node;
    if (after != nullptr)
        after->next = node;
    else
        m_head = node;
    ++m_count;
    return node;
}

template <class TYPE, class ARG_TYPE>
POSITION CList<TYPE, ARG_TYPE>::Find(ARG_TYPE searchValue, POSITION startAfter) const
{
    Node* node = startAfter != nullptr ? static_cast<Node*>(startAfter)->next : m_head;
    for (; node != nullptr; node = node->next)
        if (node->data == searchValue)
            return node;
    return nullptr;
}

template <class TYPE, class ARG_TYPE> POSITION CList<TYPE, ARG_TYPE>::FindIndex(INT_PTR nIndex) const
{
    if (nIndex < 0 || nIndex >= m_count)
        return nullptr;
    Node* node = m_head;
    while (nIndex-- > 0)
        node = node->next;
    return node;
}

template <class TYPE, class ARG_TYPE> void CList<TYPE, ARG_TYPE>::Unlink(Node* node)
{
    if (node->prev != nullptr)
        node->prev->next = node->next;
    else
        m_head = node->next;
    if (node->next != nullptr)
        node->next->prev = node->prev;
    else
        m_tail = node->prev;
    delete node;
    --m_count;
}

// The framework's named lists. None of them owns what its pointers point to. They are
// not archived by the program, so they are not serializable here.
extern template class CList<CObject*, CObject*>;
extern template class CList<void*, void*>;
extern template class CList<CString, const CString&>;

class CObList : public CList<CObject*, CObject*>
{
    DECLARE_DYNAMIC(CObList)
public:
    using CList::CList;
};

class CPtrList : public CList<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)
public:
    using CList::CList;
};

class CStringList : public CList<CString, const CString&>
{
    DECLARE_DYNAMIC(CStringList)
public:
    using CList::CList;
};

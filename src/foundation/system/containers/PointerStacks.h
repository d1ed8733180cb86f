#pragma once
// Two last-in first-out lists of pointers; neither owns what it holds. CLIFO works at
// the front of its queue, CStack at the back.

#include <deque>
#include <utility>

template <class T> class CLIFO
{
public:
    void Push(T* p) { m_Items.push_front(p); }
    // The front pointer, or null when the list is empty.
    T* Pop()
    {
        if (m_Items.empty())
            return nullptr;
        T* p = m_Items.front();
        m_Items.pop_front();
        return p;
    }

private:
    std::deque<T*> m_Items;
};

template <class T> class CStack
{
public:
    void Push(T* p) { m_Items.push_back(p); }
    // The top pointer, or null when the stack is empty.
    T* Pop()
    {
        if (m_Items.empty())
            return nullptr;
        T* p = m_Items.back();
        m_Items.pop_back();
        return p;
    }
    // Exchanges the two top pointers; nothing with fewer than two.
    void Swap()
    {
        if (m_Items.size() < 2)
            return;
        std::swap(m_Items[m_Items.size() - 1], m_Items[m_Items.size() - 2]);
    }

private:
    std::deque<T*> m_Items;
};

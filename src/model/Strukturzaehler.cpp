/*
 * Builds and prints a tree of numbered counters. The counter on which AddLevel is called remembers
 * the newest one as its current, so repeated calls on the same counter go one level deeper each
 * time instead of adding siblings. Depth and text come from recursion over the children, and
 * deleting a counter deletes its whole subtree through Clear.
 */
#include "model/Strukturzaehler.h"

#include "foundation/text/numbers/NumberTexts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStrukturzaehler, CObject)

namespace
{
constexpr int LowestAttachNumber = 0;
constexpr int HighestAttachNumber = 50;
} // namespace

CStrukturzaehler::~CStrukturzaehler()
{
    Clear();
}

void CStrukturzaehler::Serialize(CArchive& /*ar*/) {}

int CStrukturzaehler::GetNumber()
{
    return m_Number;
}

void CStrukturzaehler::SetNumber(int number)
{
    m_Number = number;
}

CStrukturzaehler* CStrukturzaehler::GetParent()
{
    return m_pParent;
}

void CStrukturzaehler::SetParent(CStrukturzaehler* pParent)
{
    m_pParent = pParent;
}

CStrukturzaehler* CStrukturzaehler::GetCurrent()
{
    return m_pCurrent;
}

void CStrukturzaehler::SetCurrent(CStrukturzaehler* pCurrent)
{
    m_pCurrent = pCurrent;
}

void CStrukturzaehler::AddLevel()
{
    CStrukturzaehler* attachPoint = m_pCurrent != nullptr ? m_pCurrent : this;
    // A current counter numbered 51, for example, gets no child; the new one becomes a child of
    // this counter instead.
    if (attachPoint->m_Number < LowestAttachNumber || attachPoint->m_Number > HighestAttachNumber)
        attachPoint = this;
    auto* counter = new CStrukturzaehler; // owned by the attach point's children
    counter->m_pParent = attachPoint;
    attachPoint->m_Children.AddTail(counter);
    // Only this counter's current moves; when the attach point is another counter, that one keeps
    // its own.
    m_pCurrent = counter;
}

int CStrukturzaehler::GetDepth()
{
    int deepest = 0;
    POSITION position = m_Children.GetHeadPosition();
    while (position != nullptr)
        deepest = std::max(deepest, m_Children.GetNext(position)->GetDepth());
    return 1 + deepest;
}

void CStrukturzaehler::RemoveLast()
{
    if (m_Children.IsEmpty())
        return;
    CStrukturzaehler* parent = this;
    // Ends at the counter whose last child has no children, so what is removed below is a leaf.
    while (!parent->m_Children.GetTail()->m_Children.IsEmpty())
        parent = parent->m_Children.GetTail();
    CStrukturzaehler* removed = parent->m_Children.RemoveTail();
    // A current counter above may name the removed one; it must not be used to reach it.
    for (CStrukturzaehler* above = parent; above != nullptr; above = above->m_pParent)
    {
        if (above->m_pCurrent == removed)
            above->m_pCurrent = nullptr;
    }
    delete removed;
    // After two AddLevel calls and one RemoveLast on a root, the root's current is null, so its
    // next AddLevel adds a sibling of the remaining child.
    parent->m_pCurrent = parent->GetLastChild();
}

CStrukturzaehler* CStrukturzaehler::GetLastChild()
{
    return m_Children.IsEmpty() ? nullptr : m_Children.GetTail();
}

CString CStrukturzaehler::GetText()
{
    CString text = IntToStr(m_Number);
    POSITION position = m_Children.GetHeadPosition();
    while (position != nullptr)
        text += L"." + m_Children.GetNext(position)->GetText();
    return text;
}

void CStrukturzaehler::Clear()
{
    // Each deleted child clears its own children through its destructor.
    while (!m_Children.IsEmpty())
        delete m_Children.RemoveTail();
    m_pCurrent = nullptr;
}

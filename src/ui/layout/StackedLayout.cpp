/*
 * Gives a set of pages one shared rectangle inside an optional frame. Size queries take the
 * largest page and add both insets, without asking the frame item. SetGeometry narrows the
 * rectangle in two steps, margins for the frame and then insets for the pages. Pages and frame are
 * held by owning pointers, so removal must decide between deleting and releasing.
 */
#include "ui/layout/StackedLayout.h"

#include <algorithm>

CStackedLayout::CStackedLayout() = default;

CStackedLayout::~CStackedLayout() = default;

int CStackedLayout::HasVisibleItem(wxWindow* pParent) const
{
    // With no pages the answer is false, so an enclosing item drops the layout from the sharing.
    return std::any_of(m_Pages.begin(), m_Pages.end(),
                       [pParent](const auto& pPage) { return pPage->TakesPart(pParent) != 0; });
}

int CStackedLayout::GetMaxHeight(wxWindow* pParent) const
{
    // Pages of 100 and 140 with insets of 20 above and 5 below give 165; without pages only the
    // insets remain.
    int nLargest = 0;
    for (const auto& pPage : m_Pages)
        nLargest = std::max(nLargest, pPage->GetMaxHeight(pParent));
    return nLargest + m_TopLeftInset.cy + m_BottomRightInset.cy;
}

int CStackedLayout::GetMaxWidth(wxWindow* pParent) const
{
    int nLargest = 0;
    for (const auto& pPage : m_Pages)
        nLargest = std::max(nLargest, pPage->GetMaxWidth(pParent));
    return nLargest + m_TopLeftInset.cx + m_BottomRightInset.cx;
}

int CStackedLayout::GetMinHeight(wxWindow* pParent) const
{
    int nLargest = 0;
    for (const auto& pPage : m_Pages)
        nLargest = std::max(nLargest, pPage->GetMinHeight(pParent));
    return nLargest + m_TopLeftInset.cy + m_BottomRightInset.cy;
}

int CStackedLayout::GetMinWidth(wxWindow* pParent) const
{
    int nLargest = 0;
    for (const auto& pPage : m_Pages)
        nLargest = std::max(nLargest, pPage->GetMinWidth(pParent));
    return nLargest + m_TopLeftInset.cx + m_BottomRightInset.cx;
}

// The caller's rectangle is changed in place and ends as the page area. With a top of 0, a top
// margin of 5 and a top inset of 20, the frame starts at 5 and the pages at 25.
void CStackedLayout::SetGeometry(wxWindow* pParent, RECT* pRect)
{
    RECT& r = *pRect;
    const CDistanceDefinition& margins = Margins();
    r.left += margins.GetLeft();
    r.top += margins.GetTop();
    r.right -= margins.GetRight();
    r.bottom -= margins.GetBottom();
    // The frame must be placed before the insets are taken off, or it would shrink to the page
    // area.
    if (m_pFrameItem)
        m_pFrameItem->SetGeometry(pParent, r);

    r.left += m_TopLeftInset.cx;
    r.top += m_TopLeftInset.cy;
    r.right -= m_BottomRightInset.cx;
    r.bottom -= m_BottomRightInset.cy;
    // Hidden pages too, so their controls are in place when the window shows them.
    for (const auto& pPage : m_Pages)
        pPage->SetGeometry(pParent, r);
}

int CStackedLayout::RemovePageAt(int nIndex, int bDelete)
{
    if (nIndex < 0 || nIndex >= GetPageCount())
        return 0;
    // Moving the page out first keeps erase from deleting it. The local pointer then deletes it on
    // return, unless release gives it up.
    auto page = std::move(m_Pages[nIndex]);
    m_Pages.erase(m_Pages.begin() + nIndex);
    if (!bDelete)
        page.release();
    return 1;
}

int CStackedLayout::RemovePage(CLayoutLayout* pPage, int bDelete)
{
    const auto found = std::find_if(m_Pages.begin(), m_Pages.end(),
                                    [pPage](const auto& pOwned) { return pOwned.get() == pPage; });
    if (found == m_Pages.end())
        return 0;
    return RemovePageAt(static_cast<int>(found - m_Pages.begin()), bDelete);
}

// The visitor must not add or remove pages, as that would invalidate the running iteration.
void CStackedLayout::ForEachPage(std::function<void(CLayoutLayout* pPage)> visit) const
{
    for (const auto& pPage : m_Pages)
        visit(pPage.get());
}

void CStackedLayout::SetFrameItem(CLayoutItem* pItem)
{
    // Resetting to the item already held would delete it and keep a dangling pointer.
    if (pItem != m_pFrameItem.get())
        m_pFrameItem.reset(pItem);
}

// The page must be neither null nor already owned: the queries call each page unchecked, and two
// owners would delete it twice.
void CStackedLayout::AddPage(CLayoutLayout* pPage)
{
    m_Pages.emplace_back(pPage);
}

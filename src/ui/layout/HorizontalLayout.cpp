/*
 * Lays items side by side and answers how wide and high the row can be. Widths are summed and the
 * largest height counts, with stretches left out of the maximum height and the minimum width.
 * SetGeometry first has the inherited Distribute settle the widths, then sets the heights, and
 * finally moves the items from left to right.
 */
#include "ui/layout/HorizontalLayout.h"

#include <algorithm>

int CHorizontalLayout::GetMaxHeight(wxWindow* pParent) const
{
    int nLargest = 0;
    for (const auto& pItem : m_Items)
        if (!pItem->IsStretch())
            nLargest = std::max(nLargest, pItem->GetMaxHeight(pParent));
    return nLargest + Margins().GetVertical();
}

int CHorizontalLayout::GetMaxWidth(wxWindow* pParent) const
{
    int nSum = 0;
    for (const auto& pItem : m_Items)
        nSum += pItem->GetMaxWidth(pParent);
    return nSum + Margins().GetHorizontal();
}

int CHorizontalLayout::GetMinHeight(wxWindow* pParent) const
{
    int nLargest = 0;
    for (const auto& pItem : m_Items)
        nLargest = std::max(nLargest, pItem->GetMinHeight(pParent));
    return nLargest + Margins().GetVertical();
}

int CHorizontalLayout::GetMinWidth(wxWindow* pParent) const
{
    int nSum = 0;
    for (const auto& pItem : m_Items)
        if (!pItem->IsStretch())
            nSum += pItem->GetMinWidth(pParent);
    return nSum + Margins().GetHorizontal();
}

void CHorizontalLayout::SetGeometry(wxWindow* pParent, RECT* pRect)
{
    RECT& r = *pRect;
    const CDistanceDefinition& margins = Margins();
    // Without this, items fixed in the last run would keep their old widths, because Distribute
    // passes over them.
    for (const auto& pItem : m_Items)
        pItem->SetFixed(0);

    // Only top and bottom are cut off the rectangle itself; the left and right margins enter
    // through the sums below and the start of x.
    r.top += margins.GetTop();
    r.bottom -= margins.GetBottom();
    Distribute(pParent, r.right - r.left - margins.GetHorizontal(), Direction::Horizontal);

    // Stretches are counted apart because they divide what the other items leave: a width of 400
    // with margins of 20, items of 260 and two stretches gives a share of 60.
    int nSum = 0;
    int nStretches = 0;
    const int nHeight = r.bottom - r.top;
    for (const auto& pItem : m_Items)
    {
        if (pItem->IsStretch())
            ++nStretches;
        else
            nSum += pItem->GetWidth();
        const int nMin = pItem->GetMinHeight(pParent);
        // The minimum wins over the space: a height of 20 with a minimum of 25 gives 25, past the
        // rectangle's bottom. A height of 100 with a maximum of 40 gives 40, placed at the top.
        pItem->SetHeight(nHeight < nMin ? nMin : std::min(nHeight, pItem->GetMaxHeight(pParent)));
    }
    // Negative when the minimum widths overflow the rectangle.
    const int nShare = nSum < r.right - r.left && nStretches > 0
                           ? (r.right - r.left - nSum - margins.GetHorizontal()) / nStretches
                           : 0;

    RECT covered{r.left, r.top, r.left, r.top};
    int x = r.left + margins.GetLeft();
    for (const auto& pItem : m_Items)
    {
        const RECT itemRect{x, r.top, x + pItem->GetWidth(), r.top + pItem->GetHeight()};
        pItem->SetGeometry(pParent, itemRect);
        UnionRect(&covered, &covered, &itemRect);
        // Read again: an item whose width follows its height has changed it.
        x += pItem->IsStretch() ? nShare : pItem->GetWidth();
    }
    covered.left -= margins.GetLeft();
    covered.top -= margins.GetTop();
    covered.bottom += margins.GetBottom();
    // The right edge follows x instead of the union, so the share of a stretch at the end counts
    // too.
    covered.right = x + margins.GetRight();
    m_GeometryRect = covered;
}

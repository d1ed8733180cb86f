/*
 * Stacks items from top to bottom: heights add up, while widths take the largest. SetGeometry has
 * Distribute share out the height, then sets the widths, divides what is left among the stretches
 * and places the items in order. Heights and widths pass between these steps through the items
 * themselves.
 */
#include "ui/layout/VerticalLayout.h"

#include <algorithm>

int CVerticalLayout::GetMaxHeight(wxWindow* pParent) const
{
    int nSum = 0;
    for (const auto& pItem : m_Items)
        nSum += pItem->GetMaxHeight(pParent);
    return nSum + Margins().GetVertical();
}

int CVerticalLayout::GetMaxWidth(wxWindow* pParent) const
{
    int nLargest = 0;
    // A stretch reports 9999 here too, which would lift the limit on the column's width.
    for (const auto& pItem : m_Items)
        if (!pItem->IsStretch())
            nLargest = std::max(nLargest, pItem->GetMaxWidth(pParent));
    return nLargest + Margins().GetHorizontal();
}

int CVerticalLayout::GetMinHeight(wxWindow* pParent) const
{
    int nSum = 0;
    for (const auto& pItem : m_Items)
        if (!pItem->IsStretch())
            nSum += pItem->GetMinHeight(pParent);
    return nSum + Margins().GetVertical();
}

int CVerticalLayout::GetMinWidth(wxWindow* pParent) const
{
    int nLargest = 0;
    for (const auto& pItem : m_Items)
        nLargest = std::max(nLargest, pItem->GetMinWidth(pParent));
    return nLargest + Margins().GetHorizontal();
}

void CVerticalLayout::SetGeometry(wxWindow* pParent, RECT* pRect)
{
    RECT& r = *pRect;
    const CDistanceDefinition& margins = Margins();
    // Fixed flags are working values of a single run, so they are cleared before Distribute; a
    // stretch stays fixed regardless.
    for (const auto& pItem : m_Items)
        pItem->SetFixed(0);

    r.left += margins.GetLeft();
    r.right -= margins.GetRight();
    Distribute(pParent, r.bottom - r.top - margins.GetVertical(), Direction::Vertical);

    int nSum = margins.GetVertical();
    int nStretches = 0;
    const int nWidth = r.right - r.left;
    for (const auto& pItem : m_Items)
    {
        if (pItem->IsStretch())
            ++nStretches;
        else
            nSum += pItem->GetHeight();
        const int nMin = pItem->GetMinWidth(pParent);
        // The minimum wins over the available width: an item needing 80 in a column of 50 gets 80
        // and reaches past the right edge.
        pItem->SetWidth(nWidth < nMin ? nMin : std::min(nWidth, pItem->GetMaxWidth(pParent)));
    }
    // In 300 pixels, margins and items of 220 leave 80, so two stretches get 40 each. Without
    // spare room or stretches the share is 0, and the count test also prevents a division by zero.
    const int nShare = nSum < r.bottom - r.top && nStretches > 0 ? (r.bottom - r.top - nSum) / nStretches : 0;

    int y = r.top + margins.GetTop();
    for (const auto& pItem : m_Items)
    {
        const RECT itemRect{r.left, y, r.left + pItem->GetWidth(), y + pItem->GetHeight()};
        pItem->SetGeometry(pParent, itemRect);
        // Read again: an item whose height follows its width has changed it.
        y += pItem->IsStretch() ? nShare : pItem->GetHeight();
        // Left and right margins are added back because r has lost them, whereas its top was never
        // moved. The bottom follows y, so after the last item the rectangle covers the height
        // really used; with no items it is not updated.
        m_GeometryRect =
            RECT{r.left - margins.GetLeft(), r.top, r.right + margins.GetRight(), y + margins.GetBottom()};
    }
}

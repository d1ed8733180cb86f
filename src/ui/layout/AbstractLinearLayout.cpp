/*
 * Holds what rows and columns have in common: adding items with spacing, dividing a length among
 * them and drawing a debug view. Distribute serves both axes through small helpers that pick width
 * or height, and leaves its result in the items' own lengths and fixed flags. A derived layout
 * must clear those flags first, because an item still fixed from an earlier run gets no new
 * length. DebugDraw relies on the rectangle that the derived layout stores in its run.
 */
#include "ui/layout/AbstractLinearLayout.h"

#include "ui/layout/LayoutColours.h"
#include "ui/layout/LayoutSpace.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <algorithm>

namespace
{
wxColour ToWxColour(COLORREF colour)
{
    return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

BYTE Lightened(BYTE component)
{
    // The sum is an int, so it cannot wrap before the cap: 10 becomes 247, and 18 or more becomes
    // 255.
    return static_cast<BYTE>(std::min(255, component + 237));
}

int MaxLength(const CLayoutItem& item, wxWindow* pParent, bool horizontal)
{
    return horizontal ? item.GetMaxWidth(pParent) : item.GetMaxHeight(pParent);
}

int MinLength(const CLayoutItem& item, wxWindow* pParent, bool horizontal)
{
    return horizontal ? item.GetMinWidth(pParent) : item.GetMinHeight(pParent);
}

void SetLength(CLayoutItem& item, int nLength, bool horizontal)
{
    if (horizontal)
        item.SetWidth(nLength);
    else
        item.SetHeight(nLength);
}
} // namespace

CAbstractLinearLayout::CAbstractLinearLayout() : m_DebugColour(GetLayoutColour(LayoutColour::MidGray)) {}

CAbstractLinearLayout::~CAbstractLinearLayout() = default;

int CAbstractLinearLayout::HasVisibleItem(wxWindow* pParent) const
{
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [pParent](const auto& pItem) { return pItem->HasVisibleContent(pParent) != 0; });
}

void CAbstractLinearLayout::AddItem(CLayoutItem* pItem)
{
    // Ownership is taken before the list grows, so the item is freed if an insertion throws.
    std::unique_ptr<CLayoutItem> item(pItem);
    // Spaces are entries of their own: three items with a spacing of 5 make five entries, and
    // loops over m_Items meet the spaces too.
    if (!m_Items.empty() && m_nSpacing > 0)
        m_Items.push_back(std::make_unique<CLayoutSpace>(m_nSpacing));
    m_Items.push_back(std::move(item));
}

void CAbstractLinearLayout::Distribute(wxWindow* pParent, int nAvailable, Direction direction)
{
    const bool horizontal = direction == Direction::Horizontal;
    // Each restart has fixed one more item, so the loop ends. With 300 for three items, one of
    // them limited to 50, the first share of 100 is too much for it; it is fixed at 50 and the
    // other two get 125 each.
    for (;;)
    {
        int nFree = 0;
        for (const auto& pItem : m_Items)
        {
            if (!pItem->TakesPart(pParent))
                SetLength(*pItem, 0, horizontal);
            else if (!pItem->IsFixed())
                ++nFree;
        }
        // This also keeps the divisions below from dividing by zero.
        if (nFree == 0)
            return;

        bool restart = false;
        for (const auto& pItem : m_Items)
        {
            if (!pItem->TakesPart(pParent) || pItem->IsFixed())
                continue;
            // The trial length is set before the limit is read, so a limit that depends on the
            // item's current size sees the new one. The division drops the remainder: 100 among
            // three gives 33 each.
            SetLength(*pItem, nAvailable / nFree, horizontal);
            const int nMax = MaxLength(*pItem, pParent, horizontal);
            if (nAvailable / nFree > nMax)
            {
                SetLength(*pItem, nMax, horizontal);
                pItem->SetFixed(1);
                nAvailable -= nMax;
                restart = true;
                break;
            }
        }
        // Minimums wait until no item exceeds its maximum, because fixing an item at its maximum
        // leaves more for the others.
        if (restart)
            continue;

        for (const auto& pItem : m_Items)
        {
            if (!pItem->TakesPart(pParent) || pItem->IsFixed())
                continue;
            SetLength(*pItem, nAvailable / nFree, horizontal);
            const int nMin = MinLength(*pItem, pParent, horizontal);
            if (nAvailable / nFree < nMin)
            {
                SetLength(*pItem, nMin, horizontal);
                pItem->SetFixed(1);
                // This can go below zero when the minimums do not fit: two minimums of 80 in 100
                // leave 20, then -60, and both items keep their 80.
                nAvailable -= nMin;
                restart = true;
                break;
            }
        }
        if (!restart)
            return;
    }
}

void CAbstractLinearLayout::DebugDraw(wxDC* pDC, int dx, int dy) const
{
    if (pDC == nullptr)
        return;
    // dx and dy are subtracted, so a left edge at 120 with dx 20 is drawn at 100.
    const wxRect area(m_GeometryRect.left - dx, m_GeometryRect.top - dy,
                      m_GeometryRect.right - m_GeometryRect.left, m_GeometryRect.bottom - m_GeometryRect.top);
    const wxColour colour = ToWxColour(m_DebugColour);
    if (m_nDebugMode == DebugFrame || m_nDebugMode == DebugFrameName)
    {
        const wxColour fill(Lightened(colour.Red()), Lightened(colour.Green()), Lightened(colour.Blue()));
        wxDCPenChanger pen(*pDC, wxPen(colour, 1, wxPENSTYLE_SOLID));
        wxDCBrushChanger brush(*pDC, wxBrush(fill, wxBRUSHSTYLE_SOLID));
        pDC->DrawRectangle(area);
    }
    // The name comes after the frame, whose fill would otherwise cover it.
    if (m_nDebugMode == DebugFrameName || m_nDebugMode == DebugName)
    {
        wxDCFontChanger font(*pDC, wxFont(wxFontInfo(8).FaceName(wxT("Verdana"))));
        wxDCTextColourChanger textColour(*pDC, colour);
        pDC->DrawText(wxString(m_Name.GetString()), area.x + 2, area.y + 2);
    }
    if (m_nDebugMode == DebugFilled)
    {
        wxDCPenChanger pen(*pDC, *wxTRANSPARENT_PEN);
        wxDCBrushChanger brush(*pDC, wxBrush(colour, wxBRUSHSTYLE_SOLID));
        pDC->DrawRectangle(area);
    }
    // Items draw last, on top of this layout's background, and also when its own mode is off.
    for (const auto& pItem : m_Items)
        pItem->DebugDraw(pDC, dx, dy);
}

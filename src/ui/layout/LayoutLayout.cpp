/*
 * Lets a whole layout stand as one item inside another by forwarding the queries to it. Without a
 * layout the sizes are 0 and the item takes no part. Placing first trims the rectangle to the
 * nested maximum, then hands it on.
 */
#include "ui/layout/LayoutLayout.h"

#include "ui/layout/AbstractLayout.h"

IMPLEMENT_DYNAMIC(CLayoutLayout, CLayoutItem)

CLayoutLayout::CLayoutLayout(CAbstractLayout* pLayout) : m_pLayout(pLayout) {}

// Defined here because deleting the layout needs its full class, which the header only declares.
CLayoutLayout::~CLayoutLayout() = default;

int CLayoutLayout::TakesPart(wxWindow* pParent) const
{
    return m_pLayout && m_pLayout->HasVisibleItem(pParent);
}

CDistanceDefinition* CLayoutLayout::GetMargins()
{
    // The caller gets the nested layout's own margins, not a separate set kept by the item.
    return m_pLayout ? m_pLayout->GetMargins() : &m_NoMargins;
}

int CLayoutLayout::GetMaxHeight(wxWindow* pParent) const
{
    return m_pLayout ? m_pLayout->GetMaxHeight(pParent) : 0;
}

int CLayoutLayout::GetMaxWidth(wxWindow* pParent) const
{
    return m_pLayout ? m_pLayout->GetMaxWidth(pParent) : 0;
}

int CLayoutLayout::GetMinHeight(wxWindow* pParent) const
{
    return m_pLayout ? m_pLayout->GetMinHeight(pParent) : 0;
}

int CLayoutLayout::GetMinWidth(wxWindow* pParent) const
{
    return m_pLayout ? m_pLayout->GetMinWidth(pParent) : 0;
}

void CLayoutLayout::SetGeometry(wxWindow* pParent, RECT rect)
{
    if (pParent == nullptr || !m_pLayout)
        return;
    // A rectangle 300 high with a maximum of 200 keeps its top and loses the lower 100.
    const int nMaxHeight = m_pLayout->GetMaxHeight(pParent);
    if (nMaxHeight < rect.bottom - rect.top)
        rect.bottom = rect.top + nMaxHeight;
    const int nMaxWidth = m_pLayout->GetMaxWidth(pParent);
    if (nMaxWidth < rect.right - rect.left)
        rect.right = rect.left + nMaxWidth;
    // The layout may change the rectangle while it works; the address is that of this method's own
    // copy, so the caller's rectangle stays as it was.
    m_pLayout->SetGeometry(pParent, &rect);
}

void CLayoutLayout::DebugDraw(wxDC* pDC, int dx, int dy) const
{
    if (m_pLayout)
        m_pLayout->DebugDraw(pDC, dx, dy);
}

/*
 * Makes a window's size demands depend on whether the item takes part in the layout. All four
 * limits drop to 0 when it does not, and the space above counts in the heights alone.
 */
#include "viewer/ui/LayoutShownWnd.h"

CLayoutShownWnd::CLayoutShownWnd(wxWindow* pWnd, int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight,
                                 int nSpaceAbove)
    : CLayoutWnd(pWnd, nMinWidth, nMaxWidth, nMinHeight, nMaxHeight), m_nSpaceAbove(nSpaceAbove)
{
}

int CLayoutShownWnd::GetMaxHeight(wxWindow* pParent) const
{
    return TakesPart(pParent) ? m_nSpaceAbove + CLayoutWnd::GetMaxHeight(pParent) : 0;
}

int CLayoutShownWnd::GetMaxWidth(wxWindow* pParent) const
{
    return TakesPart(pParent) ? CLayoutWnd::GetMaxWidth(pParent) : 0;
}

int CLayoutShownWnd::GetMinHeight(wxWindow* pParent) const
{
    return TakesPart(pParent) ? m_nSpaceAbove + CLayoutWnd::GetMinHeight(pParent) : 0;
}

int CLayoutShownWnd::GetMinWidth(wxWindow* pParent) const
{
    return TakesPart(pParent) ? CLayoutWnd::GetMinWidth(pParent) : 0;
}

void CLayoutShownWnd::SetGeometry(wxWindow* pParent, RECT rect)
{
    // With a space of 5, a top of 40 becomes 45 while the bottom stays. The window loses the 5
    // that the height limits added.
    rect.top += m_nSpaceAbove;
    CLayoutWnd::SetGeometry(pParent, rect);
}

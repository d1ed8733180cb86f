/*
 * Ties a layout item to one window through a weak reference that turns null when the window is
 * destroyed. The queries use that reference and ignore the parent except for scaling. SetGeometry
 * clamps, applies the aspect rule and then moves the window.
 */
#include "ui/layout/LayoutWnd.h"

#include "ui/layout/LiveWindow.h"

IMPLEMENT_DYNAMIC(CLayoutWnd, CLayoutControl)

CLayoutWnd::CLayoutWnd(wxWindow* pWnd, int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight,
                       double dAspectWidth, double dAspectHeight)
    : CLayoutControl(nMinWidth, nMaxWidth, nMinHeight, nMaxHeight, dAspectWidth, dAspectHeight), m_pWnd(pWnd)
{
}

int CLayoutWnd::IsItemOfWindow(const wxWindow* pWnd) const
{
    return pWnd == m_pWnd.get();
}

int CLayoutWnd::TakesPart(wxWindow*) const
{
    return IsLiveWindow(m_pWnd) && m_pWnd->IsShown();
}

wxWindow* CLayoutWnd::GetControl(wxWindow*) const
{
    return m_pWnd.get();
}

void CLayoutWnd::SetGeometry(wxWindow* pParent, RECT rect)
{
    if (pParent == nullptr)
        return;
    ClampToMaximum(pParent, rect);
    ApplyAspectRule(rect);
    // Tested only after the aspect rule, so the item's dependent size is recorded even when there
    // is no window to move.
    if (IsLiveWindow(m_pWnd))
        MoveControl(m_pWnd, rect);
}

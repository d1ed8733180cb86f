/*
 * Places a combo box held by weak reference, so the item can outlast the window. SetGeometry takes
 * corner and width from GetDropDownRect but swaps the list's height for the box's own best height.
 * The parent serves only to scale the width limit.
 */
#include "ui/layout/LayoutComboBoxWnd.h"

#include "ui/layout/LiveWindow.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CLayoutComboBoxWnd, CLayoutControl)

CLayoutComboBoxWnd::CLayoutComboBoxWnd(wxWindow* pWnd, int nMinWidth, int nMaxWidth, int nMinHeight,
                                       int nMaxHeight)
    : CLayoutControl(nMinWidth, nMaxWidth, nMinHeight, nMaxHeight), m_pWnd(pWnd)
{
}

int CLayoutComboBoxWnd::TakesPart(wxWindow*) const
{
    return IsLiveWindow(m_pWnd) && m_pWnd->IsShown();
}

wxWindow* CLayoutComboBoxWnd::GetControl(wxWindow*) const
{
    return m_pWnd.get();
}

void CLayoutComboBoxWnd::SetGeometry(wxWindow* pParent, RECT rect)
{
    // The reference turns null when the window is destroyed, and the best size below needs an
    // existing window.
    if (!IsLiveWindow(m_pWnd))
        return;
    const RECT asked = GetDropDownRect(pParent, rect);
    // A wx combo box would take the list's height for its closed box; it keeps its own.
    MoveControl(m_pWnd, RECT{asked.left, asked.top, asked.right, asked.top + m_pWnd->GetBestSize().y});
}

RECT CLayoutComboBoxWnd::GetDropDownRect(wxWindow* pParent, const RECT& rect) const
{
    // With a maximum of 200, a rectangle 500 wide gives 200, and one 150 wide stays at 150.
    const int nWidth = std::min(GetMaxWidth(pParent), rect.right - rect.left);
    return RECT{rect.left, rect.top, rect.left + nWidth, rect.top + DropDownHeight};
}

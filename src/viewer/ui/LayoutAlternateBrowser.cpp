/*
 * Lets a layout place the window that a browser host currently uses. The window is looked up
 * through the host at every call, so the item follows when the host creates or changes it. Until
 * one exists, the item takes no part and is not placed.
 */
#include "viewer/ui/LayoutAlternateBrowser.h"

#include "viewer/ui/AlternateBrowser.h"

CLayoutAlternateBrowser::CLayoutAlternateBrowser(int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight,
                                                 double dAspectWidth, double dAspectHeight,
                                                 CAlternateBrowser* pBrowser)
    : CLayoutControl(nMinWidth, nMaxWidth, nMinHeight, nMaxHeight, dAspectWidth, dAspectHeight), m_pBrowser(pBrowser)
{
}

wxWindow* CLayoutAlternateBrowser::GetControl(wxWindow*) const
{
    return m_pBrowser != nullptr ? m_pBrowser->GetActiveWindow() : nullptr;
}

int CLayoutAlternateBrowser::IsItemOfWindow(const wxWindow* pWnd) const
{
    // Without the null test, a null argument would match a host that has no window yet.
    return pWnd != nullptr && pWnd == GetControl(nullptr);
}

int CLayoutAlternateBrowser::TakesPart(wxWindow*) const
{
    wxWindow* pWindow = GetControl(nullptr);
    return pWindow != nullptr && pWindow->IsShown();
}

void CLayoutAlternateBrowser::SetGeometry(wxWindow* pParent, RECT rect)
{
    if (pParent == nullptr)
        return;
    ClampToMaximum(pParent, rect);
    if (GetControl(nullptr) != nullptr)
        m_pBrowser->MoveBrowserWindow(wxRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
}

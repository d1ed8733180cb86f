/*
 * Looks the control up by id for each query and holds no pointer to it. A child that is created or
 * destroyed between two layout runs therefore joins or leaves without any notice to the item.
 */
#include "ui/layout/LayoutDialogId.h"

#include "ui/layout/LiveWindow.h"

#include <wx/window.h>

IMPLEMENT_DYNAMIC(CLayoutDialogId, CLayoutControl)

CLayoutDialogId::CLayoutDialogId(int nId, int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight,
                                 double dAspectWidth, double dAspectHeight)
    : CLayoutControl(nMinWidth, nMaxWidth, nMinHeight, nMaxHeight, dAspectWidth, dAspectHeight), m_nId(nId)
{
}

int CLayoutDialogId::TakesPart(wxWindow* pParent) const
{
    const wxWindow* pControl = FindChildById(pParent, m_nId);
    // The lookup can give null, so the liveness test must come before IsShown.
    return IsLiveWindow(pControl) && pControl->IsShown();
}

wxWindow* CLayoutDialogId::GetControl(wxWindow* pParent) const
{
    return FindChildById(pParent, m_nId);
}

void CLayoutDialogId::SetGeometry(wxWindow* pParent, RECT rect)
{
    wxWindow* pControl = FindChildById(pParent, m_nId);
    if (!IsLiveWindow(pControl))
        return;
    // Clamping first lets the aspect rule derive the dependent side from the final leading side;
    // in the other order a later clamp could break the ratio.
    ClampToMaximum(pParent, rect);
    ApplyAspectRule(rect);
    MoveControl(pControl, rect);
}

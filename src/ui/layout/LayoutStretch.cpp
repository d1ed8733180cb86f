/*
 * Reports a range from 0 to Unbounded in both directions, so it demands nothing and hardly limits
 * its layout.
 */
#include "ui/layout/LayoutStretch.h"

IMPLEMENT_DYNAMIC(CLayoutStretch, CLayoutItem)

int CLayoutStretch::TakesPart(wxWindow*) const
{
    return 1;
}

int CLayoutStretch::HasVisibleContent(wxWindow*) const
{
    return 0;
}

int CLayoutStretch::GetMaxHeight(wxWindow*) const
{
    // CVerticalLayout adds this to its maximum height, so one stretch lets the column grow by 9999
    // pixels.
    return Unbounded;
}

int CLayoutStretch::GetMaxWidth(wxWindow*) const
{
    return Unbounded;
}

int CLayoutStretch::GetMinHeight(wxWindow*) const
{
    return 0;
}

int CLayoutStretch::GetMinWidth(wxWindow*) const
{
    return 0;
}

void CLayoutStretch::SetGeometry(wxWindow*, RECT) {}

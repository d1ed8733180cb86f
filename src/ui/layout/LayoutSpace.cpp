/*
 * Answers one number as minimum and maximum in both directions, so the space has no room to grow
 * or shrink along either axis.
 */
#include "ui/layout/LayoutSpace.h"

IMPLEMENT_DYNAMIC(CLayoutSpace, CLayoutItem)

CLayoutSpace::CLayoutSpace(int nSize) : m_nSize(nSize) {}

int CLayoutSpace::TakesPart(wxWindow*) const
{
    return 1;
}

int CLayoutSpace::HasVisibleContent(wxWindow*) const
{
    return 0;
}

int CLayoutSpace::GetMaxHeight(wxWindow*) const
{
    return m_nSize;
}

int CLayoutSpace::GetMaxWidth(wxWindow*) const
{
    return m_nSize;
}

int CLayoutSpace::GetMinHeight(wxWindow*) const
{
    return m_nSize;
}

int CLayoutSpace::GetMinWidth(wxWindow*) const
{
    return m_nSize;
}

// There is no window to move; the gap arises from the room the layout reserves.
void CLayoutSpace::SetGeometry(wxWindow*, RECT) {}

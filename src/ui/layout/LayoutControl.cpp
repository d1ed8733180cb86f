/*
 * Turns design limits into pixel limits and fits a rectangle to them before the control is moved.
 * The limit queries scale the stated numbers and compare them with the best size of whatever
 * GetControl returns. Derived items clamp first, then apply the aspect rule, then call
 * MoveControl, since each step works on the rectangle the one before it left.
 */
#include "ui/layout/LayoutControl.h"

#include "ui/layout/LayoutBestSize.h"
#include "ui/layout/LayoutScale.h"

#include <wx/window.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CLayoutControl, CLayoutItem)

namespace
{
// The cast drops the fraction: 100 units at a scale of 15/13 are 115.38 and become 115 pixels.
int Scaled(int nDesignUnits, wxWindow* pParent)
{
    return static_cast<int>(nDesignUnits * GetLayoutScale(pParent));
}
} // namespace

CLayoutControl::CLayoutControl(int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight,
                               double dAspectWidth, double dAspectHeight)
    : m_dAspectHeight(dAspectHeight), m_dAspectWidth(dAspectWidth), m_nMaxHeight(nMaxHeight),
      m_nMaxWidth(nMaxWidth), m_nMinHeight(nMinHeight), m_nMinWidth(nMinWidth)
{
}

int CLayoutControl::GetMaxHeight(wxWindow* pParent) const
{
    // If the best size lifts the minimum to 25 while the scaled maximum is 20, the answer is 25,
    // so minimum and maximum never cross.
    return std::max(Scaled(m_nMaxHeight, pParent), GetMinHeight(pParent));
}

int CLayoutControl::GetMaxWidth(wxWindow* pParent) const
{
    return std::max(Scaled(m_nMaxWidth, pParent), GetMinWidth(pParent));
}

int CLayoutControl::GetMinHeight(wxWindow* pParent) const
{
    return std::max<int>(Scaled(m_nMinHeight, pParent), GetLayoutBestSize(GetControl(pParent)).cy);
}

int CLayoutControl::GetMinWidth(wxWindow* pParent) const
{
    return std::max<int>(Scaled(m_nMinWidth, pParent), GetLayoutBestSize(GetControl(pParent)).cx);
}

// Only the right and bottom edges move, so the top left corner stays where the layout put it.
void CLayoutControl::ClampToMaximum(wxWindow* pParent, RECT& rect) const
{
    const int nMaxWidth = GetMaxWidth(pParent);
    if (nMaxWidth < rect.right - rect.left)
        rect.right = rect.left + nMaxWidth;
    const int nMaxHeight = GetMaxHeight(pParent);
    if (nMaxHeight < rect.bottom - rect.top)
        rect.bottom = rect.top + nMaxHeight;
}

void CLayoutControl::ApplyAspectRule(RECT& rect)
{
    if (m_nAspectMode == HeightFollowsWidth)
    {
        const int nWidth = rect.right - rect.left;
        // With shares 16 to 9, a width of 160 gives 160 * 9 / 16 = 90. A zero width share would
        // divide by zero, so the control becomes square instead.
        const int nHeight =
            m_dAspectWidth == 0.0 ? nWidth : static_cast<int>(nWidth * m_dAspectHeight / m_dAspectWidth);
        rect.bottom = rect.top + nHeight;
        // With margins of 4 above and below, the 90 is recorded as 98; the rectangle itself
        // excludes them.
        SetHeight(nHeight + m_Margins.GetTop() + m_Margins.GetBottom());
    }
    else if (m_nAspectMode == WidthFollowsHeight)
    {
        const int nHeight = rect.bottom - rect.top;
        const int nWidth =
            m_dAspectHeight == 0.0 ? nHeight : static_cast<int>(nHeight * m_dAspectWidth / m_dAspectHeight);
        rect.right = rect.left + nWidth;
        SetWidth(nWidth + m_Margins.GetLeft() + m_Margins.GetRight());
    }
}

// The flag makes wxWidgets take a coordinate of -1 literally; without it, -1 would mean a default.
void CLayoutControl::MoveControl(wxWindow* pControl, const RECT& rect)
{
    // Overflowing layouts can hand out negative sizes; a control is at least empty.
    pControl->SetSize(rect.left, rect.top, std::max(0, rect.right - rect.left),
                      std::max(0, rect.bottom - rect.top), wxSIZE_ALLOW_MINUS_ONE);
}

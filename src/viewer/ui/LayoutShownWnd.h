#pragma once
// The item of a window that asks for room only while the window is shown, so that the
// controls a small pane leaves out do not widen or lengthen its layout. It may keep a
// space above the window, which goes with it.

#include "ui/layout/LayoutWnd.h"

class CLayoutShownWnd : public CLayoutWnd
{
public:
    CLayoutShownWnd(wxWindow* pWnd, int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight,
                    int nSpaceAbove = 0);

    int GetMaxHeight(wxWindow* pParent) const override;
    int GetMaxWidth(wxWindow* pParent) const override;
    int GetMinHeight(wxWindow* pParent) const override;
    int GetMinWidth(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT rect) override;

private:
    int m_nSpaceAbove;
};

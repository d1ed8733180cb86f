#pragma once
// The item of a window object. The item does not own the window; once the window is
// destroyed the item does nothing.

#include "ui/layout/LayoutControl.h"

#include <wx/window.h>
// Needs the window header before it.
#include <wx/weakref.h>

class CLayoutWnd : public CLayoutControl
{
    DECLARE_DYNAMIC(CLayoutWnd)
public:
    CLayoutWnd(wxWindow* pWnd, int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight,
               double dAspectWidth = 1.0, double dAspectHeight = 1.0);

    int IsItemOfWindow(const wxWindow* pWnd) const override;
    // The window exists and is shown.
    int TakesPart(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT rect) override;

protected:
    wxWindow* GetControl(wxWindow* pParent) const override;

private:
    wxWeakRef<wxWindow> m_pWnd;
};

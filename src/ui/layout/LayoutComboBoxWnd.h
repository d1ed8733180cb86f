#pragma once
// The item of a combo box. It asks for the height of the opened drop-down list; the
// closed box keeps its own height on screen.

#include "ui/layout/LayoutControl.h"

#include <wx/window.h>
// Needs the window header before it.
#include <wx/weakref.h>

class CLayoutComboBoxWnd : public CLayoutControl
{
    DECLARE_DYNAMIC(CLayoutComboBoxWnd)
public:
    static constexpr int DropDownHeight = 340;

    CLayoutComboBoxWnd(wxWindow* pWnd, int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight);

    int TakesPart(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT rect) override;

    // At the rectangle's top left, no wider than the maximum, as high as the drop-down list.
    RECT GetDropDownRect(wxWindow* pParent, const RECT& rect) const;

protected:
    wxWindow* GetControl(wxWindow* pParent) const override;

private:
    wxWeakRef<wxWindow> m_pWnd;
};

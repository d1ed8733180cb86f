#pragma once
// The item of a dialog control, found by its id among the parent's children.

#include "ui/layout/LayoutControl.h"

class CLayoutDialogId : public CLayoutControl
{
    DECLARE_DYNAMIC(CLayoutDialogId)
public:
    CLayoutDialogId(int nId, int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight,
                    double dAspectWidth = 1.0, double dAspectHeight = 1.0);

    // The parent has a shown child with the id.
    int TakesPart(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT rect) override;

protected:
    wxWindow* GetControl(wxWindow* pParent) const override;

private:
    int m_nId;
};

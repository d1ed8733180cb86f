#pragma once
// The layout item of a browser host: it places the window of the host's mode, cut to the
// item's maximum size.

#include "ui/layout/LayoutControl.h"

class CAlternateBrowser;

class CLayoutAlternateBrowser : public CLayoutControl
{
public:
    CLayoutAlternateBrowser(int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight, double dAspectWidth,
                            double dAspectHeight, CAlternateBrowser* pBrowser);

    int IsItemOfWindow(const wxWindow* pWnd) const override;
    // The window exists and is shown.
    int TakesPart(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT rect) override;

protected:
    wxWindow* GetControl(wxWindow* pParent) const override;

private:
    CAlternateBrowser* m_pBrowser;
};

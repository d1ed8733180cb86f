#pragma once
// Items top to bottom in a column. Hidden items count in the size queries; in a layout
// run they get no share but are still moved, to an empty rectangle.

#include "ui/layout/AbstractLinearLayout.h"

class CVerticalLayout : public CAbstractLinearLayout
{
public:
    int GetMaxHeight(wxWindow* pParent) const override;
    int GetMaxWidth(wxWindow* pParent) const override;
    int GetMinHeight(wxWindow* pParent) const override;
    int GetMinWidth(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT* pRect) override;
};

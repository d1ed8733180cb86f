#pragma once
// Items left to right in a row. Hidden items count in the size queries; in a layout
// run they get no share but are still moved, to an empty rectangle.

#include "ui/layout/AbstractLinearLayout.h"

class CHorizontalLayout : public CAbstractLinearLayout
{
public:
    int GetMaxHeight(wxWindow* pParent) const override;
    int GetMaxWidth(wxWindow* pParent) const override;
    int GetMinHeight(wxWindow* pParent) const override;
    int GetMinWidth(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT* pRect) override;
};

#pragma once
// An empty space that takes what a linear layout has left over. It is always fixed, so
// it never joins the sharing among the items; the layout gives it its share apart.

#include "ui/layout/LayoutItem.h"

class CLayoutStretch : public CLayoutItem
{
    DECLARE_DYNAMIC(CLayoutStretch)
public:
    static constexpr int Unbounded = 9999;

    CLayoutStretch() = default;

    int IsFixed() const override { return 1; }
    int IsStretch() const override { return 1; }
    int TakesPart(wxWindow* pParent) const override;
    int HasVisibleContent(wxWindow* pParent) const override;
    CDistanceDefinition* GetMargins() override { return &m_Margins; }
    int GetMaxHeight(wxWindow* pParent) const override;
    int GetMaxWidth(wxWindow* pParent) const override;
    int GetMinHeight(wxWindow* pParent) const override;
    int GetMinWidth(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT rect) override;

private:
    CDistanceDefinition m_Margins;
};

/*
 * Declares an item whose single stored size answers all four limit queries.
 */
#pragma once
// A fixed empty space of so many pixels, not scaled.

#include "ui/layout/LayoutItem.h"

// It takes part in sharing space, yet a layout is not made visible by its spaces.
class CLayoutSpace : public CLayoutItem
{
    DECLARE_DYNAMIC(CLayoutSpace)
public:
    explicit CLayoutSpace(int nSize);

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
    // Serves as width and height alike, since the item is not told which way its layout runs; it
    // is returned unchecked and unrounded.
    int m_nSize;
};

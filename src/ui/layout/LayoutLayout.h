#pragma once
// The item that holds a nested layout, which it owns.

#include "ui/layout/LayoutItem.h"

#include <memory>

class CAbstractLayout;

class CLayoutLayout : public CLayoutItem
{
    DECLARE_DYNAMIC(CLayoutLayout)
public:
    // Takes ownership of the layout; null leaves an item that does nothing.
    explicit CLayoutLayout(CAbstractLayout* pLayout);
    ~CLayoutLayout() override;

    int TakesPart(wxWindow* pParent) const override;
    CDistanceDefinition* GetMargins() override;
    int GetMaxHeight(wxWindow* pParent) const override;
    int GetMaxWidth(wxWindow* pParent) const override;
    int GetMinHeight(wxWindow* pParent) const override;
    int GetMinWidth(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT rect) override;
    void DebugDraw(wxDC* pDC, int dx, int dy) const override;

private:
    std::unique_ptr<CAbstractLayout> m_pLayout;
    // Answered as the margins while there is no layout.
    CDistanceDefinition m_NoMargins;
};

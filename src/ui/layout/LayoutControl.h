#pragma once
// An item with size limits for one control. The limits are design units, scaled by the
// parent window's user-interface scale on every query. The control's best size raises
// both: the stated minimum was made for another platform's controls, so a control gets
// at least what it needs here to show itself whole, and the maximum never falls below
// that. The aspect rule can tie one side of the control to the other.

#include "ui/layout/LayoutItem.h"

class CLayoutControl : public CLayoutItem
{
    DECLARE_DYNAMIC(CLayoutControl)
public:
    enum AspectMode
    {
        AspectNone = 0,
        HeightFollowsWidth = 1,
        WidthFollowsHeight = 2,
    };

    CDistanceDefinition* GetMargins() override { return &m_Margins; }
    int GetMaxHeight(wxWindow* pParent) const override;
    int GetMaxWidth(wxWindow* pParent) const override;
    int GetMinHeight(wxWindow* pParent) const override;
    int GetMinWidth(wxWindow* pParent) const override;

    virtual int GetAspectMode() const { return m_nAspectMode; }
    virtual void SetAspectMode(int nMode) { m_nAspectMode = nMode; }
    virtual double GetAspectHeight() const { return m_dAspectHeight; }
    virtual void SetAspectHeight(double dShare) { m_dAspectHeight = dShare; }
    virtual double GetAspectWidth() const { return m_dAspectWidth; }
    virtual void SetAspectWidth(double dShare) { m_dAspectWidth = dShare; }

protected:
    CLayoutControl(int nMinWidth, int nMaxWidth, int nMinHeight, int nMaxHeight, double dAspectWidth = 1.0,
                   double dAspectHeight = 1.0);

    // The control the item moves, null when there is none (yet); its best size raises the limits.
    virtual wxWindow* GetControl(wxWindow* pParent) const = 0;
    // Never enlarges: the layouts have given at least the minimum already.
    void ClampToMaximum(wxWindow* pParent, RECT& rect) const;
    // Fits the dependent side to the other and records it, margins included, as the
    // item's current size, which the linear layouts read back.
    void ApplyAspectRule(RECT& rect);
    // Moves and sizes the control without asking for a repaint; the window repaints
    // itself after its layout run.
    static void MoveControl(wxWindow* pControl, const RECT& rect);

private:
    int m_nAspectMode = AspectNone;
    double m_dAspectHeight;
    double m_dAspectWidth;
    CDistanceDefinition m_Margins;
    int m_nMaxHeight;
    int m_nMaxWidth;
    int m_nMinHeight;
    int m_nMinWidth;
};

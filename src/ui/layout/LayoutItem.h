#pragma once
// One leaf of a window's layout tree: a control, a nested layout, a fixed space or a
// stretch. Every query receives the window that owns the layout (the parent), in whose
// client coordinates all geometry lies. Fixed flag, height and width are working values
// that the layouts write while they share out space.

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "ui/layout/DistanceDefinition.h"

class wxDC;
class wxWindow;

class CLayoutItem : public CObject
{
    DECLARE_DYNAMIC(CLayoutItem)
public:
    virtual int IsFixed() const { return m_bFixed; }
    virtual void SetFixed(int bFixed) { m_bFixed = bFixed; }
    virtual int GetHeight() const { return m_nHeight; }
    virtual void SetHeight(int nHeight) { m_nHeight = nHeight; }
    virtual int GetWidth() const { return m_nWidth; }
    virtual void SetWidth(int nWidth) { m_nWidth = nWidth; }
    virtual int IsItemOfWindow(const wxWindow* pWnd) const;
    virtual int IsStretch() const { return 0; }
    // 0 leaves the item out of the sharing of space.
    virtual int TakesPart(wxWindow* pParent) const = 0;
    // Whether the item makes its layout visible at all; spaces and stretches take part
    // but show nothing.
    virtual int HasVisibleContent(wxWindow* pParent) const { return TakesPart(pParent); }
    virtual CDistanceDefinition* GetMargins() = 0;
    virtual int GetMaxHeight(wxWindow* pParent) const = 0;
    virtual int GetMaxWidth(wxWindow* pParent) const = 0;
    virtual int GetMinHeight(wxWindow* pParent) const = 0;
    virtual int GetMinWidth(wxWindow* pParent) const = 0;
    virtual void SetGeometry(wxWindow* pParent, RECT rect) = 0;
    virtual void DebugDraw(wxDC* pDC, int dx, int dy) const;

protected:
    CLayoutItem() = default;

private:
    int m_bFixed = 0;
    int m_nHeight = 0;
    int m_nWidth = 0;
};

#pragma once
// Items in a row or a column, with spacing between them and stretches that take what
// is left. The layout owns its items.

#include "platform/CString.h"
#include "ui/layout/AbstractLayout.h"
#include "ui/layout/LayoutItem.h"

#include <memory>
#include <vector>

class CAbstractLinearLayout : public CAbstractLayout
{
public:
    enum DebugMode
    {
        DebugOff = 0,
        DebugFrame = 1,     // a frame, filled with the lightened colour
        DebugFrameName = 2, // the frame and the layout's name
        DebugName = 3,      // only the name
        DebugFilled = 4,    // filled with the colour
    };

    CAbstractLinearLayout();
    ~CAbstractLinearLayout() override;

    int HasVisibleItem(wxWindow* pParent) const override;
    // Draws the area of the last layout run, then lets every item draw.
    void DebugDraw(wxDC* pDC, int dx, int dy) const override;

    virtual int GetSpacing() const { return m_nSpacing; }
    // Holds for items added later only.
    virtual void SetSpacing(int nSpacing) { m_nSpacing = nSpacing; }
    virtual int GetDebugMode() const { return m_nDebugMode; }
    virtual void SetDebugMode(int nMode) { m_nDebugMode = nMode; }
    virtual CString GetName() const { return m_Name; }
    virtual void SetName(const CString& name) { m_Name = name; }
    // Takes ownership; a space of the spacing goes before every item but the first.
    virtual void AddItem(CLayoutItem* pItem);

    COLORREF GetDebugColour() const { return m_DebugColour; }
    // The area the layout covered in its last layout run.
    const RECT& GetGeometryRect() const { return m_GeometryRect; }

protected:
    enum class Direction
    {
        Horizontal,
        Vertical
    };

    // Shares the length among the items that take part and are not fixed: first every
    // item above its maximum is fixed there, then every item below its minimum is
    // fixed at it, starting again after each; the others get equal parts.
    void Distribute(wxWindow* pParent, int nAvailable, Direction direction);

    std::vector<std::unique_ptr<CLayoutItem>> m_Items;
    RECT m_GeometryRect;

private:
    int m_nSpacing = 0;
    int m_nDebugMode = DebugOff;
    CString m_Name;
    COLORREF m_DebugColour;
};

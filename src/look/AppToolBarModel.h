#pragma once
// What a classic tool bar shows, without a window: its buttons and separators from its
// configuration, the titled groups among them, where each stands in the bar's client area
// (origin at its top left) for the bar's orientation, the hot, pressed, checked and
// disabled states, and the drawing of background, button faces, separators, group frames
// and titles through a drawing canvas. The bar's window draws the images over it and
// answers the mouse.
//
// A bar without groups lays its buttons out in one row (a column when vertical) as high
// (wide) as a button. A bar with groups is laid out by ComputeToolbarGroupLayout: each
// group is a rounded frame with its title in a band below the buttons, or turned along
// the frame's left side on a vertical bar; such a bar is taller by the text height + 6,
// and on a vertical bar every button stands right of the band.

#include "look/ThemePalette.h"
#include "look/ToolbarButtonList.h"
#include "platform/DrawingCanvas.h"

struct AppToolBarButton
{
    // 0 for a separator.
    UINT commandId = 0;
    // Position in the 65 command icons; -1 for none.
    int image = -1;
    CString text;
    bool showImage = false;
    bool showText = false;
    bool enabled = true;
    bool checked = false;
    RECT rect;

    bool IsSeparator() const { return commandId == 0; }
};

// The look a bar is drawn in: the colours in force and whether they are the flat themes'
// (the group colours follow their accent) or another look's (they follow the bar's face).
struct AppToolBarLook
{
    ThemeColours colours;
    bool flat = true;
};

class CAppToolBarModel
{
public:
    // Buttons, groups and name of a bar's configuration; a bar without one stays empty.
    void Fill(const ToolbarConfig* pConfig, int nBar);
    // The pixels of the images and the size of a button around one.
    void SetImageMetrics(int imagePixels, SIZE buttonSize);

    const CString& GetName() const { return m_name; }
    const std::vector<AppToolBarButton>& GetButtons() const { return m_buttons; }
    std::vector<AppToolBarButton>& Buttons() { return m_buttons; }
    const std::vector<ToolbarGroupSpan>& GetGroupSpans() const { return m_groupSpans; }
    bool HasGroups() const { return !m_groupSpans.empty(); }
    // Whether the last layout was for a horizontal bar.
    bool IsHorizontal() const { return m_bHorizontal; }

    // A button's height, with groups plus the text height + 6.
    int GetRowHeight(IDrawingCanvas& measure) const;
    // The bar's size for the orientation; nothing is moved.
    SIZE CalcSize(IDrawingCanvas& measure, bool bHorizontal) const;
    // Moves the buttons (and the group frames) to their places for the orientation.
    SIZE AdjustLocations(IDrawingCanvas& measure, bool bHorizontal);
    // The grouped layout of the buttons, their sizes and the titles' widths measured on the
    // canvas; with bApply the buttons and the group frames take their places.
    SIZE LayoutToolbarGroups(IDrawingCanvas& measure, bool bHorizontal, bool bApply);

    // The button under the point, separators and disabled buttons left out; -1 for none.
    int HitTest(int x, int y) const;
    void SetHot(int nButton) { m_nHot = nButton; }
    int GetHot() const { return m_nHot; }
    void SetPressed(int nButton) { m_nPressed = nButton; }
    int GetPressed() const { return m_nPressed; }
    // Where a button's image goes: centred in the button.
    RECT ImageRect(const AppToolBarButton& button) const;

    // Background, button faces, separators, group frames and titles, and the texts of
    // buttons that show one; the images are the window's to draw.
    void Draw(IDrawingCanvas& canvas, const AppToolBarLook& look, SIZE client) const;

private:
    SIZE ButtonSize(IDrawingCanvas& measure, const AppToolBarButton& button, bool bHorizontal) const;
    SIZE PlainLayout(IDrawingCanvas& measure, bool bHorizontal, bool bApply);
    void DrawGroups(IDrawingCanvas& canvas, const AppToolBarLook& look) const;
    void DrawButton(IDrawingCanvas& canvas, const ThemeColours& colours, size_t nButton) const;

    CString m_name;
    std::vector<AppToolBarButton> m_buttons;
    std::vector<ToolbarGroupSpan> m_groupSpans;
    int m_nImagePixels = 16;
    SIZE m_buttonSize{24, 22};
    bool m_bHorizontal = true;
    int m_nHot = -1;
    int m_nPressed = -1;
};

// The height of a line of the bars' text, the title band of a group.
int ToolbarTextHeight(IDrawingCanvas& measure);

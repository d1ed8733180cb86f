/*
 * Turns a bar's configuration into buttons, places them and paints them through a canvas. Fill
 * builds the list, AdjustLocations writes each button's rectangle, and HitTest, ImageRect and Draw
 * read those rectangles, so a layout has to follow each Fill and each change of the image metrics.
 * Bars with groups get their places from ComputeToolbarGroupLayout, the others from a simple
 * running position. The hot and pressed states are indexes into the button list, with -1 for none.
 */
#include "look/AppToolBarModel.h"

#include "look/CanvasColours.h"
#include "look/ToolbarCommands.h"
#include "look/ToolbarGroupLayout.h"

#include <algorithm>

namespace
{
// Along the bar; across it a separator is as wide as a button.
constexpr int SeparatorLength = 8;
// The frames' corner ellipse is 6 by 6.
constexpr int GroupCornerRadius = 3;
// Around a text the button shows instead of an image.
constexpr int TextButtonPadding = 4;

CanvasRect ToCanvasRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

CanvasRect Shrunk(const RECT& rect, int by)
{
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}
} // namespace

// The sample has a capital and a descender, so the result covers a full line. Layout and drawing
// both take the title band's height from here, which keeps the title inside the room reserved for
// it.
int ToolbarTextHeight(IDrawingCanvas& measure)
{
    // Wide enough for one line.
    return measure.TextHeight(L"Ag", CanvasFont::Dialog, 1 << 16);
}

void CAppToolBarModel::Fill(const ToolbarConfig* pConfig, int nBar)
{
    // Everything is reset before the null check, so a bar without a configuration ends up empty
    // instead of keeping its former buttons. The hot and pressed indexes go too, as they would
    // point into the old list.
    m_buttons.clear();
    m_groupSpans.clear();
    m_name.Empty();
    m_nHot = -1;
    m_nPressed = -1;
    if (pConfig == nullptr)
        return;
    m_name = GetToolbarDisplayName(*pConfig, nBar);
    ToolbarButtonList list = FlattenToolbarEntries(pConfig->entries);
    for (UINT commandId : list.commandIds)
    {
        AppToolBarButton button;
        button.commandId = commandId;
        if (commandId != 0)
        {
            const ToolbarCommandInfo* pInfo = FindToolbarCommand(commandId);
            // A command without a catalogue entry, or whose entry has no image, gets -1 and shows
            // its label instead, so a button shows either image or text at this point.
            button.image = pInfo != nullptr ? pInfo->image : -1;
            button.text = GetToolbarCommandLabel(commandId);
            button.showImage = button.image >= 0;
            button.showText = !button.showImage;
        }
        m_buttons.push_back(std::move(button));
    }
    m_groupSpans = std::move(list.groupSpans);
}

void CAppToolBarModel::SetImageMetrics(int imagePixels, SIZE buttonSize)
{
    m_nImagePixels = imagePixels;
    m_buttonSize = buttonSize;
}

SIZE CAppToolBarModel::ButtonSize(IDrawingCanvas& measure, const AppToolBarButton& button,
                                  bool bHorizontal) const
{
    if (button.IsSeparator())
        return bHorizontal ? SIZE{SeparatorLength, m_buttonSize.cy} : SIZE{m_buttonSize.cx, SeparatorLength};
    if (!button.showText)
        return m_buttonSize;
    // A text button widens but never gets higher or narrower than an image button. With buttons 24
    // wide, a text of 30 needs 30 + 8 = 38, while one of 10 needs 18 and stays at 24.
    const int textWidth = measure.TextWidth(button.text, CanvasFont::Dialog) + 2 * TextButtonPadding;
    return SIZE{std::max<LONG>(m_buttonSize.cx, textWidth), m_buttonSize.cy};
}

int CAppToolBarModel::GetRowHeight(IDrawingCanvas& measure) const
{
    // With buttons 22 high and a text height of 13, a bar with groups is 22 + 13 + 6 = 41 high,
    // one without stays at 22.
    return m_buttonSize.cy + (HasGroups() ? ToolbarTextHeight(measure) + 6 : 0);
}

SIZE CAppToolBarModel::CalcSize(IDrawingCanvas& measure, bool bHorizontal) const
{
    // AdjustLocations overwrites the orientation and the rectangles, so it runs on a copy. Using
    // the same path for measuring and for placing keeps the two sizes equal.
    CAppToolBarModel copy = *this;
    return copy.AdjustLocations(measure, bHorizontal);
}

SIZE CAppToolBarModel::AdjustLocations(IDrawingCanvas& measure, bool bHorizontal)
{
    // Stored before the layout because Draw later chooses the direction of separators and titles
    // by it.
    m_bHorizontal = bHorizontal;
    if (HasGroups() && !m_buttons.empty())
        return LayoutToolbarGroups(measure, bHorizontal, true);
    return PlainLayout(measure, bHorizontal, true);
}

SIZE CAppToolBarModel::PlainLayout(IDrawingCanvas& measure, bool bHorizontal, bool bApply)
{
    // Buttons stand edge to edge, each starting where the one before ended. A horizontal bar with
    // a button 24 wide, a separator and another button gets 0 to 24, 24 to 32 and 32 to 56, and a
    // size of 56 by the button height. Across the bar the size is the largest extent met, starting
    // from a button's own, so an empty bar still has its thickness.
    LONG position = 0;
    SIZE size = bHorizontal ? SIZE{0, m_buttonSize.cy} : SIZE{m_buttonSize.cx, 0};
    for (AppToolBarButton& button : m_buttons)
    {
        const SIZE extent = ButtonSize(measure, button, bHorizontal);
        const RECT rect = bHorizontal ? RECT{position, 0, position + extent.cx, extent.cy}
                                      : RECT{0, position, extent.cx, position + extent.cy};
        if (bApply)
            button.rect = rect;
        position = bHorizontal ? rect.right : rect.bottom;
        if (bHorizontal)
            size.cy = std::max(size.cy, extent.cy);
        else
            size.cx = std::max(size.cx, extent.cx);
    }
    (bHorizontal ? size.cx : size.cy) = position;
    return size;
}

SIZE CAppToolBarModel::LayoutToolbarGroups(IDrawingCanvas& measure, bool bHorizontal, bool bApply)
{
    ToolbarLayoutMetrics metrics;
    metrics.rowHeight = m_buttonSize.cy;
    metrics.columnWidth = m_buttonSize.cx;
    metrics.textHeight = ToolbarTextHeight(measure);
    // The sizes are gathered in button order and the title widths in span order, since the layout
    // is matched up by index only.
    std::vector<SIZE> sizes;
    for (const AppToolBarButton& button : m_buttons)
        sizes.push_back(ButtonSize(measure, button, bHorizontal));
    std::vector<int> titleWidths;
    for (const ToolbarGroupSpan& span : m_groupSpans)
        titleWidths.push_back(measure.TextWidth(span.title, CanvasFont::Dialog));
    const ToolbarGroupLayout layout =
        ComputeToolbarGroupLayout(sizes, m_groupSpans, titleWidths, metrics, bHorizontal);
    if (bApply)
    {
        // Needs one rectangle per button and one frame per group in the result, in the order they
        // were passed in.
        for (size_t i = 0; i < m_buttons.size(); ++i)
            m_buttons[i].rect = layout.buttons[i];
        for (size_t j = 0; j < m_groupSpans.size(); ++j)
            m_groupSpans[j].frame = layout.frames[j];
    }
    return layout.size;
}

int CAppToolBarModel::HitTest(int x, int y) const
{
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        const AppToolBarButton& button = m_buttons[i];
        // The right and bottom edges are left out, so a point on the border of two touching
        // buttons belongs to just one: with buttons from 0 to 24 and 24 to 48, x = 24 hits the
        // second.
        if (!button.IsSeparator() && button.enabled && x >= button.rect.left && x < button.rect.right &&
            y >= button.rect.top && y < button.rect.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

RECT CAppToolBarModel::ImageRect(const AppToolBarButton& button) const
{
    // An image of 16 in a button of 24 by 22 starts 4 pixels from the left and 3 from the top.
    const LONG left = button.rect.left + (button.rect.right - button.rect.left - m_nImagePixels) / 2;
    const LONG top = button.rect.top + (button.rect.bottom - button.rect.top - m_nImagePixels) / 2;
    return RECT{left, top, left + m_nImagePixels, top + m_nImagePixels};
}

void CAppToolBarModel::Draw(IDrawingCanvas& canvas, const AppToolBarLook& look, SIZE client) const
{
    // The order matters: the background covers the whole client area, the group frames are filled
    // on top of it, and the buttons come last so that no fill hides them.
    const CanvasColour background = ToCanvasColour(look.colours.Background);
    canvas.RoundedRectangle({0, 0, client.cx, client.cy}, 0, background, background, 0);
    if (HasGroups())
        DrawGroups(canvas, look);
    for (size_t i = 0; i < m_buttons.size(); ++i)
        DrawButton(canvas, look.colours, i);
}

void CAppToolBarModel::DrawGroups(IDrawingCanvas& canvas, const AppToolBarLook& look) const
{
    // Outside the flat themes the bar's face is the base the group colours are made from.
    const ToolbarGroupColours colours =
        look.flat ? FlatToolbarGroupColours(look.colours.Background, look.colours.Accent)
                  : ToolbarGroupColoursOnFace(look.colours.Background);
    const int textHeight = ToolbarTextHeight(canvas);
    for (const ToolbarGroupSpan& span : m_groupSpans)
    {
        const RECT& frame = span.frame;
        // A group whose frame has no area gets neither frame nor title.
        if (IsRectEmpty(&frame))
            continue;
        canvas.RoundedRectangle(ToCanvasRect(frame), GroupCornerRadius, ToCanvasColour(colours.Fill),
                                ToCanvasColour(colours.Pen), 1);
        // The title takes the lowest text line inside the frame: with the frame's bottom at 40 and
        // a text height of 13 it runs from 26 to 39.
        if (m_bHorizontal)
            canvas.Text(span.title,
                        {frame.left + 2, frame.bottom - textHeight - 1, frame.right - 2, frame.bottom - 1},
                        CanvasFont::Dialog, ToCanvasColour(colours.Title),
                        CanvasTextCentre | CanvasTextVerticalCentre | CanvasTextSingleLine |
                            CanvasTextEllipsis);
        else
        {
            // Read from bottom to top, centred along the frame's left side.
            const int titleWidth = canvas.TextWidth(span.title, CanvasFont::Dialog);
            // The text runs upwards, so its start lies half its width below the frame's middle. In
            // a frame from 0 to 100 a title 40 wide starts at 70 and ends at 30.
            canvas.TurnedText(
                span.title,
                {frame.left + 2, static_cast<int>((frame.top + frame.bottom) / 2 + titleWidth / 2)},
                CanvasFont::Dialog, ToCanvasColour(colours.Title));
        }
    }
}

void CAppToolBarModel::DrawButton(IDrawingCanvas& canvas, const ThemeColours& colours, size_t nButton) const
{
    const AppToolBarButton& button = m_buttons[nButton];
    const RECT& rect = button.rect;
    if (button.IsSeparator())
    {
        const CanvasColour line = ToCanvasColour(colours.Border);
        if (m_bHorizontal)
        {
            const int x = static_cast<int>((rect.left + rect.right) / 2);
            canvas.Line({x, static_cast<int>(rect.top + 3)}, {x, static_cast<int>(rect.bottom - 3)}, line, 1);
        }
        else
        {
            const int y = static_cast<int>((rect.top + rect.bottom) / 2);
            canvas.Line({static_cast<int>(rect.left + 4), y}, {static_cast<int>(rect.right - 4), y}, line, 1);
        }
        return;
    }
    // A disabled button shows neither the pressed nor the hot face, even if its index is still
    // set. Being checked shows regardless.
    const bool bPressed = button.enabled && static_cast<int>(nButton) == m_nPressed;
    const bool bHot = button.enabled && static_cast<int>(nButton) == m_nHot;
    // Checked and pressed come before hot and share a fill; the accent border tells a checked
    // button from one merely held down.
    if (button.checked || bPressed)
        canvas.RoundedRectangle(Shrunk(rect, 1), 0, ToCanvasColour(colours.Pressed),
                                ToCanvasColour(button.checked ? colours.Accent : colours.Border), 1);
    else if (bHot)
        canvas.RoundedRectangle(Shrunk(rect, 1), 0, ToCanvasColour(colours.Hover),
                                ToCanvasColour(colours.Border), 1);
    if (button.showText)
        canvas.Text(button.text, ToCanvasRect(rect), CanvasFont::Dialog,
                    ToCanvasColour(button.enabled ? colours.Text : colours.TextSecondary),
                    CanvasTextCentre | CanvasTextVerticalCentre | CanvasTextSingleLine | CanvasTextEllipsis);
}

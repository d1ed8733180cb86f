/*
 * Keeps a list of captions with image indexes and one selected index, and paints them as a
 * vertical strip. GetItemRect gives each tab's place to both drawing and hit testing, so the two
 * agree on the rows. A click goes through HitTest and SetCurSel and then to the owner as an event,
 * while Draw takes the positions within a row from ComputeTabItem.
 */
#include "options/ui/VerticalIconTabCtrl.h"

#include "options/ui/VerticalIconTabGeometry.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

wxDEFINE_EVENT(EVT_VERTICAL_TAB_SELCHANGE, wxCommandEvent);

namespace
{
constexpr int FirstItemTop = 2;

wxRect ToWxRect(const RECT& rect)
{
    return wxRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}
} // namespace

bool CVerticalIconTabCtrl::Create(wxWindow* pParent, wxWindowID nId)
{
    // Painted whole into a buffer, so the background is never erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(pParent, nId, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS))
        return false;
    Bind(wxEVT_PAINT, &CVerticalIconTabCtrl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CVerticalIconTabCtrl::OnLeftDown, this);
    return true;
}

int CVerticalIconTabCtrl::InsertItem(int nItem, const CString& caption, int nImage)
{
    // A negative index appends too, not just one beyond the end.
    if (nItem < 0 || nItem > GetItemCount())
        nItem = GetItemCount();
    m_Items.insert(m_Items.begin() + nItem, Item{caption, nImage});
    // Keeps the same tab selected when one is inserted at or before it: selection 1 becomes 2
    // after an insert at 0 or 1. With no selection, -1 stays -1.
    if (m_nCurSel >= nItem)
        ++m_nCurSel;
    Refresh(false);
    return nItem;
}

CString CVerticalIconTabCtrl::GetItemText(int nItem) const
{
    return nItem >= 0 && nItem < GetItemCount() ? m_Items[static_cast<size_t>(nItem)].caption : CString();
}

int CVerticalIconTabCtrl::GetItemImage(int nItem) const
{
    return nItem >= 0 && nItem < GetItemCount() ? m_Items[static_cast<size_t>(nItem)].image : -1;
}

int CVerticalIconTabCtrl::SetCurSel(int nItem)
{
    const int previous = m_nCurSel;
    // An index out of range leaves the selection as it is. The -1 returned then is also what a
    // first successful selection returns.
    if (nItem < 0 || nItem >= GetItemCount())
        return -1;
    m_nCurSel = nItem;
    Refresh(false);
    return previous;
}

void CVerticalIconTabCtrl::SetItemSize(const wxSize& size)
{
    // The axes are crossed: a size of 38 by 204 gives tabs 38 high and 204 wide, the defaults.
    m_nItemHeight = size.x;
    m_nItemWidth = size.y;
    Refresh(false);
}

BOOL CVerticalIconTabCtrl::GetItemRect(int nItem, RECT* pRect) const
{
    if (nItem < 0 || nItem >= GetItemCount() || pRect == nullptr)
        return FALSE;
    // Tabs follow each other without gaps: at height 38, item 2 runs from 78 up to, but not
    // including, 116.
    const int top = FirstItemTop + nItem * m_nItemHeight;
    *pRect = RECT{2, top, 2 + m_nItemWidth, top + m_nItemHeight};
    return TRUE;
}

int CVerticalIconTabCtrl::HitTest(const wxPoint& point) const
{
    for (int i = 0; i < GetItemCount(); ++i)
    {
        RECT rect;
        GetItemRect(i, &rect);
        // The left margin counts as part of the tab, so with the default width x from 0 to 205
        // hits, and a click further right on the page area gives -1.
        if (point.x >= 0 && point.x < rect.left + m_nItemWidth && point.y >= rect.top && point.y < rect.bottom)
            return i;
    }
    return -1;
}

void CVerticalIconTabCtrl::Draw(wxDC& dc)
{
    const wxSize clientSize = GetClientSize();
    const RECT client{0, 0, clientSize.x, clientSize.y};
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(243, 243, 243)));
    dc.DrawRectangle(0, 0, clientSize.x, clientSize.y);

    const TabPanelPaint panel = ComputeTabPanel(client);
    if (panel.drawn)
    {
        dc.SetPen(wxPen(wxColour(224, 224, 224), 1));
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRoundedRectangle(ToWxRect(panel.rect), 4);
    }

    const wxFont controlFont = GetFont();
    for (int i = 0; i < GetItemCount(); ++i)
    {
        RECT itemRect;
        if (!GetItemRect(i, &itemRect))
            continue;
        const bool selected = i == m_nCurSel;
        const Item& item = m_Items[static_cast<size_t>(i)];
        const int image = item.image;
        const int bitmapCount = static_cast<int>(m_Bitmaps.size());
        // The range checks come first, so the list is only indexed with a valid image number.
        const bool bitmapIsNull =
            image < 0 || image >= bitmapCount || !m_Bitmaps[static_cast<size_t>(image)].IsOk();
        // Only top and bottom come from the item's rectangle. The x positions are constants there,
        // so the width set by SetItemSize affects hit testing but not the drawing.
        const TabItemPaint paint = ComputeTabItem(client.left, itemRect.top, itemRect.bottom, selected, image,
                                                  bitmapCount, bitmapIsNull, m_nIconSize);
        if (paint.highlighted)
        {
            dc.SetPen(wxPen(wxColour(210, 225, 242), 1));
            dc.SetBrush(wxBrush(wxColour(230, 238, 248)));
            dc.DrawRoundedRectangle(ToWxRect(paint.highlight), 3);
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(wxColour(0, 103, 192)));
            // Painted after the highlight, because the bar lies on top of it.
            dc.DrawRectangle(ToWxRect(paint.accentBar));
        }
        if (paint.hasIcon)
            dc.DrawBitmap(m_Bitmaps[static_cast<size_t>(image)], paint.iconX, paint.iconY, true);

        if (controlFont.IsOk())
        {
            wxFont font = controlFont;
            if (selected)
                font.SetNumericWeight(600);
            dc.SetFont(font);
        }
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(selected ? wxColour(0, 62, 117) : wxColour(27, 27, 27));
        const wxRect textBox = ToWxRect(paint.text);
        // Measured with the font set just above, so the selected tab's heavier caption may be cut
        // sooner than the same text unselected.
        const wxString caption = FitCaption(wxString(item.caption.GetString()), dc, textBox.width);
        dc.DrawLabel(caption, textBox, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
}

wxString CVerticalIconTabCtrl::FitCaption(const wxString& caption, const wxDC& dc, int width)
{
    return wxControl::Ellipsize(caption, dc, wxELLIPSIZE_END, width);
}

void CVerticalIconTabCtrl::OnPaint(wxPaintEvent&)
{
    // This device context needs the wxBG_STYLE_PAINT background style that Create sets.
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void CVerticalIconTabCtrl::OnLeftDown(wxMouseEvent& event)
{
    const int hit = HitTest(event.GetPosition());
    // A click beside the tabs or on the selected one changes nothing and sends no event.
    if (hit < 0 || hit == m_nCurSel)
        return;
    // Selected before the event goes out, so a handler that calls GetCurSel already gets the new
    // tab. The handler runs before ProcessWindowEvent returns.
    SetCurSel(hit);
    wxCommandEvent notice(EVT_VERTICAL_TAB_SELCHANGE, GetId());
    notice.SetEventObject(this);
    notice.SetInt(hit);
    ProcessWindowEvent(notice);
}

#pragma once
// The page selector of the options dialog: tabs one below the other down the left side,
// each with a small icon and its caption, painted by the control itself in a flat style.
// It only paints and selects; the owner switches the pages when told of a new selection.

#include "platform/CString.h"
#include "platform/Geometry.h"

#include <wx/bitmap.h>
#include <wx/control.h>

#include <vector>

// Sent to the owner, with the control's id, when the user selects another tab.
wxDECLARE_EVENT(EVT_VERTICAL_TAB_SELCHANGE, wxCommandEvent);

class CVerticalIconTabCtrl : public wxControl
{
public:
    CVerticalIconTabCtrl() = default;
    bool Create(wxWindow* pParent, wxWindowID nId);

    // Inserts before nItem (appends when it is beyond the end); the index of the new item.
    int InsertItem(int nItem, const CString& caption, int nImage);
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    CString GetItemText(int nItem) const;
    int GetItemImage(int nItem) const;
    // -1 when no tab is selected. Selecting by code sends no notification.
    int GetCurSel() const { return m_nCurSel; }
    int SetCurSel(int nItem);
    // cx is each tab's height and cy its width, as vertical tabs take them.
    void SetItemSize(const wxSize& size);
    // FALSE when there is no such item.
    BOOL GetItemRect(int nItem, RECT* pRect) const;
    // The item under the point in client coordinates, -1 for none.
    int HitTest(const wxPoint& point) const;

    // The icons, owned by the control; an invalid bitmap stands for a missing icon.
    std::vector<wxBitmap>& GetBitmaps() { return m_Bitmaps; }
    int GetIconSize() const { return m_nIconSize; }
    void SetIconSize(int nSize) { m_nIconSize = nSize; }

    // Paints the whole control into the device context.
    void Draw(wxDC& dc);
    // The caption as drawn in a box of the width: cut with an ellipsis when too long.
    static wxString FitCaption(const wxString& caption, const wxDC& dc, int width);

private:
    struct Item
    {
        CString caption;
        int image = -1;
    };

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    std::vector<wxBitmap> m_Bitmaps;
    int m_nIconSize = 18;
    std::vector<Item> m_Items;
    int m_nCurSel = -1;
    int m_nItemHeight = 38;
    int m_nItemWidth = 204;
};

// The options dialog's frame: its first size and place, the layout passes and the
// painting of its background.
#include "options/ui/OptionsDialog.h"

#include "options/ui/OptionsDialogColours.h"
#include "options/ui/OptionsDialogPlacement.h"
#include "options/ui/VerticalIconTabCtrl.h"
#include "ui/dialogs/MFCButton.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/display.h>

#include <atomic>

namespace
{
constexpr int PreferredClientWidth = 860;
constexpr int PreferredClientHeight = 620;

// Moving the controls during a pass sends size events of its own, which are dropped.
std::atomic<int> g_optionsLayoutRunning{0};

// Marks a layout pass as running for as long as the guard lives. Only the guard that swapped the
// flag from 0 to 1 clears it again, so a nested guard leaves the outer pass's mark alone.
class LayoutPassGuard
{
public:
    LayoutPassGuard()
    {
        int expected = 0;
        m_entered = g_optionsLayoutRunning.compare_exchange_strong(expected, 1);
    }
    ~LayoutPassGuard()
    {
        if (m_entered)
            g_optionsLayoutRunning.store(0);
    }
    LayoutPassGuard(const LayoutPassGuard&) = delete;
    LayoutPassGuard& operator=(const LayoutPassGuard&) = delete;
    bool Entered() const { return m_entered; }

private:
    bool m_entered = false;
};

RECT ToRect(const wxRect& rect)
{
    // wxRect's right and bottom edges are inclusive and RECT's are exclusive, hence the 1 added: x
    // 10 with width 100 has GetRight 109 and becomes right 110.
    return RECT{rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}
} // namespace

bool COptions_Dialog::Show(bool show)
{
    const bool changed = CKDialogEx::Show(show);
    // Places the dialog once, at the first showing after initialisation; later showings keep the
    // place it then has.
    if (show && m_bInitialised && !m_bPositioned)
        FirstPositioning();
    return changed;
}

void COptions_Dialog::FirstPositioning()
{
    m_bPositioned = true;
    const int width = InitialClientExtent(m_Layout.GetMinWidth(this), m_Layout.GetMaxWidth(this), PreferredClientWidth);
    const int height =
        InitialClientExtent(m_Layout.GetMinHeight(this), m_Layout.GetMaxHeight(this), PreferredClientHeight);
    // What the borders and title bar add. The layout's limits are client sizes, while the
    // placement and SetSize take outer sizes.
    const wxSize frame = GetSize() - GetClientSize();

    wxWindow* pMain = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    // Centres on the application's top window, or on the dialog itself when there is none or the
    // dialog is that window.
    wxWindow* pReference = pMain != nullptr && pMain != this ? pMain : this;
    const int nDisplay = wxDisplay::GetFromWindow(pReference);
    const wxRect workArea = nDisplay != wxNOT_FOUND ? wxDisplay(static_cast<unsigned>(nDisplay)).GetClientArea()
                                                    : wxDisplay().GetClientArea();
    const RECT placed =
        PlaceCentredInWorkArea(ToRect(pReference->GetRect()), width + frame.x, height + frame.y, ToRect(workArea));
    SetSize(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
    const wxSize client = GetClientSize();
    // Laid out here directly, so the first pass does not depend on SetSize sending a size event.
    LayOut(client.x, client.y);
}

void COptions_Dialog::OnSize(wxSizeEvent& event)
{
    const LayoutPassGuard guard;
    if (!guard.Entered())
        return;
    event.Skip();
    if (!m_bInitialised || !IsShown() || IsIconized())
        return;
    // The queued answer to a layout request comes as 0 x 0 and is not a pass.
    if (event.GetSize().x <= 0 || event.GetSize().y <= 0)
        return;
    // The event carries the outer window size, so the client size is asked for separately.
    const wxSize client = GetClientSize();
    if (client.x > 0 && client.y > 0)
        LayOut(client.x, client.y);
}

void COptions_Dialog::LayOut(int cx, int cy)
{
    OnMicrosoftOfficeChanged();
    OnLibreOfficeChanged();
    RECT rect{0, 0, cx, cy};
    m_Layout.SetGeometry(this, &rect);
    UpdateMinimumSize();
    Refresh(true);
}

void COptions_Dialog::UpdateMinimumSize()
{
    const int minWidth = m_Layout.GetMinWidth(this);
    const int minHeight = m_Layout.GetMinHeight(this);
    // A layout minimum of 0 or less is passed as -1, which wxWidgets takes as no limit on that
    // axis.
    SetMinClientSize(wxSize(minWidth > 0 ? minWidth : -1, minHeight > 0 ? minHeight : -1));
}

void COptions_Dialog::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize client = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(OptionsBackgroundColour));
    dc.DrawRectangle(0, 0, client.x, client.y);
    if (m_pTabs != nullptr)
    {
        wxRect page = m_pTabs->GetRect();
        // The same offset as PanelOffset in the tab strip's geometry, so this white area and the
        // one the strip paints coincide. Change both together.
        page.x += 208;
        page.width -= 208;
        if (page.width > 4 && page.height > 4)
        {
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(page);
        }
    }
    // The separator runs 8 pixels above the OK button, 12 pixels in from both sides: a button at y
    // 580 puts it at 572. A button at y 8 or less gets none.
    if (m_pOk != nullptr && m_pOk->GetPosition().y - 8 > 0)
    {
        const int y = m_pOk->GetPosition().y - 8;
        dc.SetPen(wxPen(OptionsLineColour, 1));
        dc.DrawLine(12, y, client.x - 12, y);
    }
}

/*
 * Keeps a dialog's client area within the limits of its layout and gives the dialog its first
 * position. OnSize works out a permitted size, applies it and lays the controls out in it, while
 * an atomic flag keeps the resizing from entering the handler a second time.
 */
#include "panes/ui/ParameterDialogSizing.h"

#include "panes/DialogSizeRule.h"
#include "ui/layout/AbstractLayout.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>

namespace
{
constexpr int PlacedWidth = 200;
constexpr int PlacedHeight = 24;

// Claims the flag by changing it from 0 to 1. The guard that made the change is the one that sets
// it back, so a nested guard leaves the outer claim in place.
class CSizingFlagGuard
{
public:
    explicit CSizingFlagGuard(std::atomic<int>& flag) : m_Flag(flag)
    {
        int expected = 0;
        m_bEntered = m_Flag.compare_exchange_strong(expected, 1);
    }
    ~CSizingFlagGuard()
    {
        if (m_bEntered)
            m_Flag.store(0);
    }
    bool Entered() const { return m_bEntered; }

private:
    std::atomic<int>& m_Flag;
    bool m_bEntered = false;
};
} // namespace

void CParameterDialogSizing::OnSize(wxDialog* pDialog, CAbstractLayout& layout, const wxSizeEvent& event)
{
    CSizingFlagGuard guard(m_ClassSizingFlag);
    if (!guard.Entered() || !m_bSetupDone || pDialog->GetHandle() == nullptr || pDialog->IsBeingDeleted())
        return;
    // Calls that returned above are not counted, so the first two counted ones pass without effect
    // and the third resizes.
    if (++m_nSizeNotifications <= 2)
        return;
    const wxSize client = pDialog->GetClientSize();
    const DialogSizeLimits limits{layout.GetMinWidth(pDialog), layout.GetMaxWidth(pDialog),
                                  layout.GetMinHeight(pDialog), layout.GetMaxHeight(pDialog)};
    const DialogSize size = DialogClientSize(limits, event.GetSize().y, {client.x, client.y});
    // The window keeps its top-left corner; the frame around the client area stays as it is.
    pDialog->SetClientSize(size.Width, size.Height);
    RECT rect{0, 0, size.Width, size.Height};
    layout.SetGeometry(pDialog, &rect);
    pDialog->Refresh();
}

void PlaceOverMainWindow(wxDialog* pDialog)
{
    wxWindow* pMain = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    const wxRect main = pMain != nullptr && pMain != pDialog ? pMain->GetRect()
                                                               : wxDisplay(static_cast<unsigned int>(0)).GetClientArea();
    const wxSize size = pDialog->GetSize();
    // wxRect's right and bottom edges are the last pixels inside: a window at 0 with a width of
    // 800 answers 799, and adding 1 gives the edge 800.
    const ScreenPoint corner =
        CentredOver({main.GetLeft(), main.GetTop(), main.GetRight() + 1, main.GetBottom() + 1}, size.x, size.y);
    pDialog->SetSize(corner.X, corner.Y, PlacedWidth, PlacedHeight);
}

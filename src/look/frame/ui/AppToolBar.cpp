/*
 * Connects the tool bar's model to a window: mouse events become hot and pressed states in the
 * model, painting reads them back, and a completed click is queued as a menu event for the command
 * target. Filling the bar or turning it measures the layout again and stores the resulting size,
 * which the toolkit and the docking code ask for. Button states are pulled from the command
 * target's update handlers whenever the window's UI is updated.
 */
#include "look/frame/ui/AppToolBar.h"

#include "look/LayoutMenuItems.h"
#include "look/SvgIcons.h"
#include "look/frame/ui/Win11VisualManager.h"
#include "platform/Menu.h"
#include "platform/wx/WxDrawingCanvas.h"
#include "platform/wx/WxMenu.h"
#include "shell/MainWindowReports.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>

namespace
{
wxString WxText(const CString& text)
{
    return wxString(text.GetString(), static_cast<size_t>(text.GetLength()));
}
} // namespace

CAppToolBar::CAppToolBar(wxWindow* pParent, wxWindowID id, wxWindow* pCommandTarget)
    : wxControl(pParent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_pCommandTarget(pCommandTarget)
{
    Hide();
    // The buffered paint DC needs this style; it also keeps the system from erasing the background
    // before each paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CAppToolBar::OnPaint, this);
    Bind(wxEVT_MOTION, &CAppToolBar::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CAppToolBar::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &CAppToolBar::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CAppToolBar::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CAppToolBar::OnCaptureLost, this);
    Bind(wxEVT_CONTEXT_MENU, &CAppToolBar::OnContextMenu, this);
    Relayout(true);
}

void CAppToolBar::FillFromConfig(const ToolbarConfig* pConfig, int nBar, int nIconSize96)
{
    m_Model.Fill(pConfig, nBar);
    SetLabel(WxText(m_Model.GetName()));
    // A bar without a configuration is never shown and needs no images. An icon set that
    // cannot be rendered leaves the images the bar had.
    const std::vector<UINT> ids = CommandIconIds();
    if (pConfig != nullptr)
        SetToolbarSvgImages(m_Images, ids.data(), static_cast<int>(ids.size()), nIconSize96, this);
    // A size of 0 means no image set has been rendered yet, and the model keeps the metrics it
    // has. They are set ahead of Relayout so that the layout is computed with them.
    if (m_Images.ImageSize > 0)
        m_Model.SetImageMetrics(m_Images.ImageSize, SIZE{m_Images.ButtonSize.x, m_Images.ButtonSize.y});
    UnsetToolTip();
    Relayout(m_Model.IsHorizontal());
    Refresh();
    Update();
}

bool CAppToolBar::SetHorizontal(bool bHorizontal)
{
    if (m_Model.IsHorizontal() == bHorizontal)
        return false;
    Relayout(bHorizontal);
    Refresh();
    return true;
}

void CAppToolBar::Relayout(bool bHorizontal)
{
    // Measured with the bar's font, as it is drawn.
    wxMemoryDC dc;
    dc.SetFont(GetFont());
    CWxDrawingCanvas canvas(dc, GetFont(), GetFont());
    const SIZE size = m_Model.AdjustLocations(canvas, bHorizontal);
    // Kept because DoGetBestSize is const and has nothing to measure with. The toolkit caches the
    // best size too, so that copy has to be dropped or the old size would still be answered.
    m_BestSize = wxSize(size.cx, size.cy);
    InvalidateBestSize();
}

wxSize CAppToolBar::DoGetBestSize() const
{
    return m_BestSize;
}

void CAppToolBar::PostCommand(UINT nId)
{
    // Queued, so the command runs after the mouse or menu handler has returned; the queue takes
    // ownership of the event. Without a target the command is dropped.
    if (m_pCommandTarget != nullptr)
        wxQueueEvent(m_pCommandTarget, new wxCommandEvent(wxEVT_MENU, static_cast<int>(nId)));
}

void CAppToolBar::SetHot(int nButton)
{
    // Mouse motion arrives constantly; leaving here while the button stays the same saves a
    // repaint and a new tooltip for each event.
    if (nButton == m_Model.GetHot())
        return;
    m_Model.SetHot(nButton);
    const std::vector<AppToolBarButton>& buttons = m_Model.GetButtons();
    if (nButton >= 0)
    {
        const CString& label = buttons[static_cast<size_t>(nButton)].text;
        SetToolTip(WxText(label));
        SetMainWindowMessageText(label);
    }
    else
    {
        UnsetToolTip();
        SetMainWindowMessageText(CString());
    }
    Refresh();
}

void CAppToolBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    {
        // The canvas's drawing is done before the images go over it.
        CWxDrawingCanvas canvas(dc, GetFont(), GetFont());
        m_Model.Draw(canvas, CWin11VisualManager::Get().ToolBarLook(), SIZE{client.x, client.y});
    }
    for (const AppToolBarButton& button : m_Model.GetButtons())
    {
        // Buttons without an image, or with an index beyond the rendered set, keep just what the
        // model drew.
        if (!button.showImage || button.image < 0 ||
            static_cast<size_t>(button.image) >= m_Images.Images.size())
            continue;
        const wxBitmap& image = m_Images.Images[static_cast<size_t>(button.image)];
        const RECT place = m_Model.ImageRect(button);
        dc.DrawBitmap(button.enabled ? image : image.ConvertToDisabled(), place.left, place.top, true);
    }
}

void CAppToolBar::OnMouse(wxMouseEvent& event)
{
    const int nButton = m_Model.HitTest(event.GetX(), event.GetY());
    if (event.Leaving())
    {
        SetHot(-1);
        return;
    }
    if (event.LeftDown())
    {
        m_Model.SetPressed(nButton);
        // With the capture the release reaches this bar even when the mouse has left it. It is not
        // taken a second time while the bar still holds it.
        if (nButton >= 0 && !HasCapture())
            CaptureMouse();
        Refresh();
        return;
    }
    if (event.LeftUp())
    {
        // Read before it is cleared, for the comparison below: a press on button 3 released on
        // button 4 or outside the bar posts nothing.
        const int nPressed = m_Model.GetPressed();
        m_Model.SetPressed(-1);
        if (HasCapture())
            ReleaseMouse();
        Refresh();
        if (nPressed >= 0 && nPressed == nButton)
            PostCommand(m_Model.GetButtons()[static_cast<size_t>(nButton)].commandId);
        return;
    }
    SetHot(nButton);
}

void CAppToolBar::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The toolkit demands a handler for a lost capture from a window that captures the mouse. The
    // press is forgotten, so a later release does not count as a click.
    m_Model.SetPressed(-1);
    Refresh();
}

std::unique_ptr<wxMenu> CAppToolBar::MakeContextMenu() const
{
    CMenu menu;
    BuildToolbarContextMenu(menu);
    return MakeWxMenu(menu);
}

void CAppToolBar::RunContextCommand(int nId)
{
    if (nId != wxID_NONE)
        PostCommand(static_cast<UINT>(nId));
}

void CAppToolBar::OnContextMenu(wxContextMenuEvent& event)
{
    const std::unique_ptr<wxMenu> pMenu = MakeContextMenu();
    // A menu opened from the keyboard carries no position; the default is passed on instead of
    // being converted as if it were a screen point.
    const wxPoint at =
        event.GetPosition() == wxDefaultPosition ? wxDefaultPosition : ScreenToClient(event.GetPosition());
    RunContextCommand(GetPopupMenuSelectionFromUser(*pMenu, at));
}

void CAppToolBar::UpdateButtonStates()
{
    wxEvtHandler* pHandler = m_pCommandTarget != nullptr ? m_pCommandTarget->GetEventHandler() : nullptr;
    if (pHandler == nullptr)
        return;
    bool bChanged = false;
    for (AppToolBarButton& button : m_Model.Buttons())
    {
        if (button.IsSeparator())
            continue;
        wxUpdateUIEvent update(static_cast<int>(button.commandId));
        update.SetEventObject(this);
        // When no handler takes the event, the button keeps its state. A handler may also set just
        // one of the two values, so each is taken over only if it was set.
        if (!pHandler->ProcessEvent(update))
            continue;
        const bool bEnabled = update.GetSetEnabled() ? update.GetEnabled() : button.enabled;
        const bool bChecked = update.GetSetChecked() ? update.GetChecked() : button.checked;
        bChanged = bChanged || bEnabled != button.enabled || bChecked != button.checked;
        button.enabled = bEnabled;
        button.checked = bChecked;
    }
    if (bChanged)
        Refresh();
}

void CAppToolBar::UpdateWindowUI(long flags)
{
    // The base class handles the window itself; the buttons are no windows and would not be asked
    // by it.
    wxControl::UpdateWindowUI(flags);
    UpdateButtonStates();
}

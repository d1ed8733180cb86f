/*
 * Carries a choice of ribbon or classic layout to the frame's real bars. The entry points build a
 * short-lived CFrameBars over the frame and hand it, with the live tool bar configurations, to the
 * one CMainWindowLayout in State(). The detached menu bar is kept in that state too, since the
 * adapters do not outlast a call. StartMainWindowLayout has to come first for a new frame: it
 * clears what an earlier one left.
 */
#include "look/frame/ui/MainWindowLayoutSwitch.h"

#include "look/MainWindowLayout.h"
#include "look/ToolbarProfile.h"
#include "look/frame/ui/AppToolBar.h"
#include "look/frame/ui/ClassicToolbars.h"
#include "look/frame/ui/MainWindowLookParts.h"
#include "shell/MainWindowReports.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <memory>

namespace
{
struct LayoutState
{
    CMainWindowLayout layout;
    // The frame's menu bar while the ribbon shows; it belongs to the frame again once
    // attached.
    std::unique_ptr<wxMenuBar> pDetachedMenuBar;
};

LayoutState& State()
{
    static LayoutState state;
    return state;
}

const wxString RibbonPaneName = wxT("Ribbon");

class CFrameBars final : public IMainWindowBars
{
public:
    // A window that is no wxFrame leaves m_pMenuFrame null, and one without a docking manager
    // leaves m_pManager null; HasMenuBar and HasRibbon then answer false.
    explicit CFrameBars(wxWindow* pFrame)
        : m_pFrame(pFrame), m_pMenuFrame(dynamic_cast<wxFrame*>(pFrame)),
          m_pManager(pFrame != nullptr ? wxAuiManager::GetManager(pFrame) : nullptr)
    {
    }

    bool HasRibbon() override { return m_pManager != nullptr && FindRibbonBar(m_pFrame) != nullptr; }
    bool IsRibbonShown() override
    {
        // Ask HasRibbon first: for a missing pane the manager returns its null pane, whose window
        // pointer is null.
        const wxAuiPaneInfo& pane = m_pManager->GetPane(RibbonPaneName);
        return pane.IsShown() && pane.window->IsShown();
    }
    void ShowRibbon(bool bShow) override
    {
        wxAuiPaneInfo& pane = m_pManager->GetPane(RibbonPaneName);
        pane.Show(bShow);
        pane.window->Show(bShow);
    }

    bool HasMenuBar() override
    {
        return m_pMenuFrame != nullptr && (m_pMenuFrame->GetMenuBar() != nullptr || State().pDetachedMenuBar);
    }
    bool IsMenuBarShown() override { return m_pMenuFrame->GetMenuBar() != nullptr; }
    void ShowMenuBar(bool bShow) override
    {
        std::unique_ptr<wxMenuBar>& pKept = State().pDetachedMenuBar;
        if (!bShow)
        {
            // A bar kept from before gives way to the one the frame has now.
            pKept.reset(m_pMenuFrame->GetMenuBar());
            // Detaching does not delete the bar, so pKept, which took the pointer above, is its
            // one owner now.
            m_pMenuFrame->SetMenuBar(nullptr);
            return;
        }
        // With no bar on the frame the kept one goes back and the frame owns it; reset() below
        // then has nothing to delete. If the frame has a bar already, that one stays and reset()
        // deletes the kept one.
        if (m_pMenuFrame->GetMenuBar() == nullptr)
            m_pMenuFrame->SetMenuBar(pKept.release());
        pKept.reset();
    }

    bool HasToolbar(int nBar) override { return FindClassicToolbar(m_pFrame, nBar) != nullptr; }
    bool IsToolbarShown(int nBar) override
    {
        return m_pManager->GetPane(FindClassicToolbar(m_pFrame, nBar)).IsShown();
    }
    void ShowToolbar(int nBar, bool bShow) override
    {
        CAppToolBar* pBar = FindClassicToolbar(m_pFrame, nBar);
        wxAuiPaneInfo& pane = m_pManager->GetPane(pBar);
        // Only marks the pane; the change reaches the screen with the manager's Update() in
        // RecalcLayout.
        pane.Show(bShow);
        if (bShow)
            FitToolbarPane(*m_pManager, pBar);
    }

    void RecalcLayout() override
    {
        if (m_pManager != nullptr)
            m_pManager->Update();
        m_pFrame->Layout();
        m_pFrame->Refresh();
        m_pFrame->Update();
    }
    void SetMessageText(const CString& text) override { SetMainWindowMessageText(text); }

private:
    wxWindow* m_pFrame;
    wxFrame* m_pMenuFrame;
    wxAuiManager* m_pManager;
};

const std::vector<ToolbarConfig>& Configs()
{
    return GetMainToolbarState().m_toolbarConfigs;
}
} // namespace

void StartMainWindowLayout(wxWindow* pFrame)
{
    State().layout = CMainWindowLayout();
    State().pDetachedMenuBar.reset();
    // A menu bar kept while the frame closes goes with it.
    pFrame->Bind(wxEVT_DESTROY,
                 [pFrame](wxWindowDestroyEvent& event)
                 {
                     event.Skip();
                     // Destroy events of child windows travel up to the frame too, so the sender
                     // is compared; otherwise the first child to go would drop the kept menu bar.
                     if (event.GetEventObject() == pFrame)
                         State().pDetachedMenuBar.reset();
                 });
    CFrameBars bars(pFrame);
    State().layout.SetMainWindowLayout(bars, Configs(), ReadStoredMainWindowLayout(&GetAppSettingsProfile()),
                                       nullptr);
}

void SetMainWindowLayout(wxWindow* pFrame, UINT nLayout, bool bSave)
{
    CFrameBars bars(pFrame);
    State().layout.SetMainWindowLayout(bars, Configs(), nLayout, bSave ? &GetAppSettingsProfile() : nullptr);
}

void ToggleMainWindowLayout(wxWindow* pFrame)
{
    CFrameBars bars(pFrame);
    State().layout.ToggleMainWindowLayout(bars, Configs(), &GetAppSettingsProfile());
}

void ApplyMainWindowLayout(wxWindow* pFrame)
{
    CFrameBars bars(pFrame);
    State().layout.ApplyMainWindowLayout(bars, Configs(), State().layout.IsClassicLayout());
}

bool BarsDifferFromLayout(wxWindow* pFrame)
{
    CFrameBars bars(pFrame);
    return State().layout.BarsDifferFromLayout(bars, Configs());
}

void TakeNewMenuBar(wxWindow* pFrame)
{
    auto* pMenuFrame = dynamic_cast<wxFrame*>(pFrame);
    // Only with both present is the kept bar the outdated one. If the frame has none, the kept bar
    // is the only one left and must stay.
    if (pMenuFrame != nullptr && pMenuFrame->GetMenuBar() != nullptr && State().pDetachedMenuBar)
        State().pDetachedMenuBar.reset();
    ApplyMainWindowLayout(pFrame);
}

bool IsClassicLayoutApplied()
{
    return State().layout.IsClassicLayout();
}

int GetChosenMainWindowLayout()
{
    return State().layout.GetMainWindowLayout();
}

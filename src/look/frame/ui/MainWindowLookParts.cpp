#include "look/frame/ui/MainWindowLookParts.h"

#include "look/frame/ui/ClassicToolbars.h"
#include "look/frame/ui/LayoutCommands.h"
#include "look/frame/ui/MainWindowLayoutSwitch.h"
#include "look/frame/ui/MainWindowSkin.h"
#include "look/frame/ui/PaneLayoutCommands.h"
#include "look/frame/ui/OrvaRibbonBar.h"
#include "look/frame/ui/RibbonBuild.h"
#include "look/ui/WindowFrameColors.h"
#include "shell/MainWindowLook.h"

#include <wx/aui/framemanager.h>
#include <wx/weakref.h>

namespace
{
const wxString RibbonPaneName = wxT("Ribbon");

// The ribbon of the main window, forgotten when the toolkit destroys it.
wxWeakRef<COrvaRibbonBar>& MainRibbonBar()
{
    static wxWeakRef<COrvaRibbonBar> bar;
    return bar;
}

// The window whose bars the look made last.
wxWeakRef<wxWindow>& MainFrame()
{
    static wxWeakRef<wxWindow> frame;
    return frame;
}

// The pane as high as the ribbon as built now; an arrangement stored before the ribbon
// existed, or at another resolution, does not decide its height or show it beside the
// classic layout.
void FitRibbonPane(wxWindow* pFrame)
{
    COrvaRibbonBar* pBar = FindRibbonBar(pFrame);
    wxAuiManager* pManager = wxAuiManager::GetManager(pFrame);
    if (pBar == nullptr || pManager == nullptr)
        return;
    const int height = pBar->GetBestSize().y;
    pManager->GetPane(RibbonPaneName)
        .Show(!IsClassicLayoutApplied())
        .MinSize(-1, height)
        .BestSize(-1, height);
    pManager->Update();
}

bool CreateRibbon(wxWindow* pFrame, const std::function<std::vector<RecentFileEntry>()>& recentFiles)
{
    wxAuiManager* pManager = wxAuiManager::GetManager(pFrame);
    if (pManager == nullptr)
        return false;
    auto* pBar = new COrvaRibbonBar(pFrame, pFrame, recentFiles); // owned by the frame
    BuildRibbon(pBar, pBar->GetApplicationButton(), pFrame);
    MainRibbonBar() = pBar;
    const int height = pBar->GetBestSize().y;
    pManager->AddPane(pBar, wxAuiPaneInfo()
                                .Name(RibbonPaneName)
                                .Top()
                                .Layer(10)
                                .CaptionVisible(false)
                                .PaneBorder(false)
                                .Gripper(false)
                                .Floatable(false)
                                .Movable(false)
                                .CloseButton(false)
                                .DockFixed()
                                .Resizable(false)
                                .MinSize(-1, height)
                                .BestSize(-1, height));
    // The frame reads its stored pane arrangement after the bars exist.
    pFrame->CallAfter([pFrame] { FitRibbonPane(pFrame); });
    return true;
}

void RebuildMainRibbon(wxWindow* pFrame)
{
    COrvaRibbonBar* pBar = FindRibbonBar(pFrame);
    if (pBar != nullptr && RebuildRibbon(pBar, pBar->GetApplicationButton(), pFrame))
        FitRibbonPane(pFrame);
}

// Ribbon and classic bars; the stored places and layout follow once the frame has read
// its own pane arrangement, which would place them otherwise.
bool CreateBars(wxWindow* pFrame, const std::function<std::vector<RecentFileEntry>()>& recentFiles)
{
    if (!CreateRibbon(pFrame, recentFiles) || !CreateToolbarPanes(pFrame))
        return false;
    MainFrame() = pFrame;
    StartMainWindowLayout(pFrame);
    SkinMainWindow(pFrame);
    SetToolbarRebuildHook(
        []
        {
            if (wxWindow* pMain = MainFrame().get())
            {
                CreateClassicToolbars(pMain);
                ApplyMainWindowLayout(pMain);
            }
        });
    pFrame->CallAfter(
        [pFrame]
        {
            for (int i = MaxToolbarCount - 1; i >= 0; --i)
                RestoreToolbarDocking(pFrame, i);
            SetMainWindowLayout(pFrame, static_cast<UINT>(GetChosenMainWindowLayout()), false);
        });
    return true;
}

// After a change of language: the texts of ribbon and bars, and the menu bar the frame
// built anew in place of the one the ribbon layout keeps.
void RebuildBars(wxWindow* pFrame)
{
    RebuildMainRibbon(pFrame);
    CreateClassicToolbars(pFrame);
    TakeNewMenuBar(pFrame);
}

void RebuildBarsForResolution(wxWindow* pFrame)
{
    RebuildMainRibbon(pFrame);
    CreateClassicToolbars(pFrame);
    ApplyMainWindowLayout(pFrame);
}
} // namespace

COrvaRibbonBar* FindRibbonBar(wxWindow* pFrame)
{
    wxAuiManager* pManager = pFrame != nullptr ? wxAuiManager::GetManager(pFrame) : nullptr;
    if (pManager == nullptr)
        return nullptr;
    const wxAuiPaneInfo& pane = pManager->GetPane(RibbonPaneName);
    return pane.IsOk() ? dynamic_cast<COrvaRibbonBar*>(pane.window) : nullptr;
}

namespace
{
// An entry registered before keeps its place.
template <typename Entry, typename Part> void FillEmpty(Entry& entry, Part part)
{
    if (!entry)
        entry = std::move(part);
}
} // namespace

void RegisterMainWindowLookParts(std::function<std::vector<RecentFileEntry>()> recentFiles)
{
    MainWindowLook look = GetMainWindowLook();
    FillEmpty(look.CreateBars, [recentFiles](wxWindow* pFrame) { return CreateBars(pFrame, recentFiles); });
    FillEmpty(look.ResetAllToolbars,
              []
              {
                  if (wxWindow* pMain = MainFrame().get())
                      CreateClassicToolbars(pMain);
              });
    FillEmpty(look.ApplyMainWindowLayout, ApplyMainWindowLayout);
    FillEmpty(look.BarsDifferFromLayout, BarsDifferFromLayout);
    FillEmpty(look.ApplyWindowFrameColors, ApplyWindowFrameColors);
    FillEmpty(look.SaveToolbarDocking, SaveToolbarDocking);
    FillEmpty(look.RebuildBars, RebuildBars);
    FillEmpty(look.RebuildBarsForResolution, RebuildBarsForResolution);
    FillEmpty(look.ApplyLook, ApplyMainWindowLook);
    FillEmpty(look.EnterCommands, EnterLookCommands);
    FillEmpty(look.IsClassicLayout, IsClassicLayoutApplied);
    FillEmpty(look.ChosenLayout, GetChosenMainWindowLayout);
    RegisterMainWindowLook(std::move(look));
}

const RibbonModel& GetMainRibbonModel()
{
    static const RibbonModel empty;
    const COrvaRibbonBar* pBar = MainRibbonBar().get();
    return pBar != nullptr ? pBar->GetModel() : empty;
}

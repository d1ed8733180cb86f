#include "look/frame/ui/MainWindowLookParts.h"

#include "look/frame/ui/OrvaRibbonBar.h"
#include "look/frame/ui/RibbonBuild.h"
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

// The pane as high as the ribbon as built now; an arrangement stored before the ribbon
// existed, or at another resolution, does not decide its height or hide it.
void FitRibbonPane(wxWindow* pFrame)
{
    COrvaRibbonBar* pBar = FindRibbonBar(pFrame);
    wxAuiManager* pManager = wxAuiManager::GetManager(pFrame);
    if (pBar == nullptr || pManager == nullptr)
        return;
    const int height = pBar->GetBestSize().y;
    pManager->GetPane(RibbonPaneName).Show().MinSize(-1, height).BestSize(-1, height);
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
} // namespace

COrvaRibbonBar* FindRibbonBar(wxWindow* pFrame)
{
    wxAuiManager* pManager = pFrame != nullptr ? wxAuiManager::GetManager(pFrame) : nullptr;
    if (pManager == nullptr)
        return nullptr;
    const wxAuiPaneInfo& pane = pManager->GetPane(RibbonPaneName);
    return pane.IsOk() ? dynamic_cast<COrvaRibbonBar*>(pane.window) : nullptr;
}

void RegisterMainWindowLookParts(std::function<std::vector<RecentFileEntry>()> recentFiles)
{
    MainWindowLook look = GetMainWindowLook();
    if (!look.CreateBars)
        look.CreateBars = [recentFiles](wxWindow* pFrame) { return CreateRibbon(pFrame, recentFiles); };
    if (!look.RebuildBars)
        look.RebuildBars = RebuildMainRibbon;
    if (!look.RebuildBarsForResolution)
        look.RebuildBarsForResolution = RebuildMainRibbon;
    RegisterMainWindowLook(std::move(look));
}

const RibbonModel& GetMainRibbonModel()
{
    static const RibbonModel empty;
    const COrvaRibbonBar* pBar = MainRibbonBar().get();
    return pBar != nullptr ? pBar->GetModel() : empty;
}

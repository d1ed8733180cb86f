/*
 * Enters the look's commands into the frame and carries out those that open a pane layout. Each id
 * of a layout range gets its own entry, and its distance from the first id is the layout's
 * position. The entries hold the frame's pointer, so the frame has to outlive them. Saved layouts
 * are loaded when a command runs, so a change in the dialog needs no new entries.
 */
#include "look/frame/ui/PaneLayoutCommands.h"

#include "look/frame/ui/CommandSearchDlg.h"
#include "look/frame/ui/LayoutCommands.h"
#include "look/frame/ui/MainWindowLookParts.h"
#include "look/frame/ui/PaneConfigDlg.h"
#include "look/frame/ui/PaneDescriptors.h"
#include "look/frame/ui/PaneOverviewDlg.h"

namespace
{
constexpr UINT CommandSearchCommand = 6071;
constexpr UINT PaneOverviewCommand = 6072;

// 6085 to 6089 reach here too and name no arrangement.
void OnSuggestedPaneLayout(wxWindow* pFrame, UINT nId)
{
    const int n = static_cast<int>(nId - FirstSuggestedPaneLayoutCommand);
    if (n < SuggestedPaneLayoutCount)
        ShowPanesById(pFrame, GetSuggestedPaneLayout(n));
}

void OnSavedPaneLayout(wxWindow* pFrame, UINT nId)
{
    const std::vector<SavedPaneLayout> layouts = LoadSavedPaneLayouts();
    // Command 6102 gives position 2, the third saved layout; with only two saved it does nothing.
    const size_t position = nId - FirstSavedPaneLayoutCommand;
    if (position < layouts.size())
        ShowPanesById(pFrame, layouts[position].PaneIds);
}
} // namespace

void EnterLookCommands(wxWindow* pFrame, const LookCommandEntry& entry)
{
    EnterLayoutCommands(pFrame, entry.EnterCommand);
    // The pane functions work through these callbacks, so they are set before a command can run.
    SetFramePanes(entry.Panes);
    entry.EnterCommand(CommandSearchCommand, [pFrame] { OpenCommandSearch(pFrame, GetMainRibbonModel()); });
    entry.EnterCommand(PaneOverviewCommand, [pFrame] { OpenPaneOverview(pFrame); });
    entry.EnterCommand(SavePaneLayoutCommand, [pFrame] { OpenPaneConfigDialog(pFrame, 1); });
    entry.EnterCommand(ManagePaneLayoutsCommand, [pFrame] { OpenPaneConfigDialog(pFrame, 0); });
    // The lambda takes nId by value; a reference would be to a loop variable that is gone when the
    // command runs.
    for (UINT nId = FirstSuggestedPaneLayoutCommand; nId <= LastPaneLayoutCommand; ++nId)
        entry.EnterCommand(nId, [pFrame, nId] { OnSuggestedPaneLayout(pFrame, nId); });
    for (UINT nId = FirstSavedPaneLayoutCommand; nId <= LastSavedPaneLayoutCommand; ++nId)
        entry.EnterCommand(nId, [pFrame, nId] { OnSavedPaneLayout(pFrame, nId); });
}

// The ribbon's arrangement menu is made each time it opens, so it shows the saved
// arrangements without a refill here.
void OpenPaneConfigDialog(wxWindow* pFrame, int nStartMode)
{
    CPaneConfigDlg dialog(pFrame, nStartMode, pFrame);
    dialog.DoModal();
}

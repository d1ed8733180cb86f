/*
 * Joins the frame's command table to the layout switch and the tool bar dialog. The handlers hold
 * the bare frame pointer, so they must not run after the frame is gone.
 */
#include "look/frame/ui/LayoutCommands.h"

#include "look/LayoutMenuItems.h"
#include "look/ToolbarProfile.h"
#include "look/frame/ui/ClassicToolbars.h"
#include "look/frame/ui/MainWindowLayoutSwitch.h"
#include "look/frame/ui/ToolbarConfigDialog.h"

void EnterLayoutCommands(wxWindow* pFrame, const CommandEntry& enter)
{
    enter(LayoutRibbonCommand, [pFrame] { SetMainWindowLayout(pFrame, 0, true); });
    enter(LayoutClassicCommand, [pFrame] { SetMainWindowLayout(pFrame, 1, true); });
    enter(ToggleLayoutCommand, [pFrame] { ToggleMainWindowLayout(pFrame); });
    enter(CustomizeToolbarsCommand, [pFrame] { OnCustomizeToolbars(pFrame); });
}

void OnCustomizeToolbars(wxWindow* pFrame)
{
    ToolbarState& state = GetMainToolbarState();
    // The dialog is given copies, so the live state changes only when it returns true and
    // ApplyToolbarConfig takes them over.
    std::vector<ToolbarConfig> configs = state.m_toolbarConfigs;
    int nIconSize = state.m_nToolbarIconSize;
    if (RunToolbarConfigDialog(pFrame, configs, nIconSize))
        ApplyToolbarConfig(state, &GetAppToolbarProfile(), configs, nIconSize);
}

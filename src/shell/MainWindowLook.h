#pragma once
// The main window's layouts and look as the shell drives them: ribbon, classic tool
// bars, layout switching and frame colours. The layouts subsystem registers them; an
// empty function does nothing, and without a registration the menu bar stays shown.

#include "platform/WinTypes.h"

#include <functional>

class wxWindow;

// The frame's panes as its tab groups hold them, for the look's pane windows. A pane is
// open while it is shown or waits as a tab behind the shown pane of its group; it is in
// tabs while it is docked in a group with other open panes. Showing brings a pane to the
// front of its group, hiding brings the group's next tab forward; the frame lays itself
// out after each. The saving writes which panes are open.
struct FramePanes
{
    std::function<bool(int nPaneId)> IsOpen;
    std::function<bool(int nPaneId)> IsInTabs;
    std::function<void(int nPaneId, bool bShow)> Show;
    std::function<void()> SaveVisibility;
};

// What the look's commands get of the frame: its own command entry and its panes.
struct LookCommandEntry
{
    std::function<void(UINT nId, std::function<void()> handler)> EnterCommand;
    FramePanes Panes;
};

struct MainWindowLook
{
    // Ribbon and the five classic tool bars 251 to 255; false when a bar cannot be made.
    std::function<bool(wxWindow* pFrame)> CreateBars;
    // Every tool bar back to its default buttons and images.
    std::function<void()> ResetAllToolbars;
    // The current layout applied to the bars.
    std::function<void(wxWindow* pFrame)> ApplyMainWindowLayout;
    // Whether a bar's visibility differs from the layout.
    std::function<bool(wxWindow* pFrame)> BarsDifferFromLayout;
    std::function<void(wxWindow* pFrame)> ApplyWindowFrameColors;
    std::function<void(wxWindow* pFrame)> SaveToolbarDocking;
    // The ribbon and tool-bar texts read again.
    std::function<void(wxWindow* pFrame)> RebuildBars;
    // After a change of screen resolution: the ribbon with its application button built
    // again and the classic tool bars made anew.
    std::function<void(wxWindow* pFrame)> RebuildBarsForResolution;
    // A theme command's look (6036, 6065 to 6068, 6039) on the frame's panes, tabs and bars.
    std::function<void(wxWindow* pFrame, int nStyleId)> ApplyLook;
    // The look's commands, entered through the frame's own command entry.
    std::function<void(wxWindow* pFrame, const LookCommandEntry& entry)> EnterCommands;
    // Whether the classic layout is applied now.
    std::function<bool()> IsClassicLayout;
    // The layout chosen, which the layout commands show checked: 0 ribbon, 1 classic.
    std::function<int()> ChosenLayout;
};

void RegisterMainWindowLook(MainWindowLook look);
const MainWindowLook& GetMainWindowLook();

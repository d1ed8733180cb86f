#pragma once
// The main window's two layouts, exactly one of them shown: 0 the ribbon, 1 the classic
// menu bar with up to five tool bars. The choice is kept in the profile section "Settings":
//   "Layout"       0 ribbon, 1 classic; missing reads -1
//   "ClassicView"  1 when the classic layout was chosen, else 0; read only while "Layout"
//                  is missing or negative
// both written together whenever the user switches the layout by command. Tool bar i shows
// in the classic layout only when its configuration exists and is visible.

#include "look/ToolbarConfig.h"
#include "platform/CString.h"

#include <vector>

class IToolbarProfile;

// The bars as the layout shows and hides them; a bar the window does not have is skipped.
class IMainWindowBars
{
public:
    virtual ~IMainWindowBars() = default;

    virtual bool HasRibbon() = 0;
    virtual bool IsRibbonShown() = 0;
    virtual void ShowRibbon(bool bShow) = 0;
    virtual bool HasMenuBar() = 0;
    virtual bool IsMenuBarShown() = 0;
    virtual void ShowMenuBar(bool bShow) = 0;
    // Bars 0 to 4.
    virtual bool HasToolbar(int nBar) = 0;
    virtual bool IsToolbarShown(int nBar) = 0;
    virtual void ShowToolbar(int nBar, bool bShow) = 0;
    // After the bars changed: the frame laid out and drawn again at once.
    virtual void RecalcLayout() = 0;
    // The frame's message line.
    virtual void SetMessageText(const CString& text) = 0;
};

// The layout read from a section "Settings"; 0 without one.
int ReadStoredMainWindowLayout(IToolbarProfile* pSettings);
// The message-line text of layout 0 or 1.
CString MainWindowLayoutStatusText(int nLayout);

class CMainWindowLayout
{
public:
    // 0 or 1: every layout other than 1 is the ribbon. With a section "Settings" the choice
    // is written there. The message line names the layout.
    void SetMainWindowLayout(IMainWindowBars& bars, const std::vector<ToolbarConfig>& configs, UINT nLayout,
                             IToolbarProfile* pSettingsToSave);
    // 6091: the other layout, saved.
    void ToggleMainWindowLayout(IMainWindowBars& bars, const std::vector<ToolbarConfig>& configs,
                                IToolbarProfile* pSettingsToSave);
    // Shows and hides the bars for the flag; the chosen layout stays.
    void ApplyMainWindowLayout(IMainWindowBars& bars, const std::vector<ToolbarConfig>& configs,
                               bool bClassic);
    // Whether a bar's visibility differs from what the applied layout shows.
    bool BarsDifferFromLayout(IMainWindowBars& bars, const std::vector<ToolbarConfig>& configs) const;

    int GetMainWindowLayout() const { return m_nMainWindowLayout; }
    bool IsClassicLayout() const { return m_bClassicLayout; }

private:
    int m_nMainWindowLayout = 0;
    // True while the classic layout is applied.
    bool m_bClassicLayout = false;
};

/*
 * Switches the main window between ribbon and classic bars and remembers the choice.
 * SetMainWindowLayout fixes the layout number, applies it to the bars, stores it if a profile is
 * given and last names it in the message line; toggling goes the same way. ApplyMainWindowLayout
 * keeps a flag of its own, against which BarsDifferFromLayout later checks the real bars.
 */
#include "look/MainWindowLayout.h"

#include "look/LanguageText.h"
#include "look/ToolbarProfile.h"

namespace
{
bool ToolbarBelongsToLayout(const std::vector<ToolbarConfig>& configs, int nBar, bool bClassic)
{
    // The size test must come before the index: with two configurations bar 3 stops there and
    // counts as hidden.
    return bClassic && nBar < static_cast<int>(configs.size()) && configs[static_cast<size_t>(nBar)].visible;
}
} // namespace

int ReadStoredMainWindowLayout(IToolbarProfile* pSettings)
{
    if (pSettings == nullptr)
        return 0;
    const int nLayout = pSettings->GetInt(L"Layout", -1);
    // Returned as stored, so a 5 comes back as 5; SetMainWindowLayout turns it into 0.
    if (nLayout >= 0)
        return nLayout;
    return pSettings->GetInt(L"ClassicView", 0) != 0 ? 1 : 0;
}

CString MainWindowLayoutStatusText(int nLayout)
{
    if (nLayout == 1)
        return PickLanguageText(L"Layout: Menü und Symbolleisten", L"Layout: Menu and Toolbars",
                                L"Disposition : Menu et barres");
    return PickLanguageText(L"Layout: Ribbon", L"Layout: Ribbon", L"Disposition : Ruban");
}

void CMainWindowLayout::SetMainWindowLayout(IMainWindowBars& bars, const std::vector<ToolbarConfig>& configs,
                                            UINT nLayout, IToolbarProfile* pSettingsToSave)
{
    // Set before the bars and the profile, since both steps below read the member and not the
    // argument.
    m_nMainWindowLayout = nLayout == 1 ? 1 : 0;
    ApplyMainWindowLayout(bars, configs, m_nMainWindowLayout == 1);
    if (pSettingsToSave != nullptr)
        pSettingsToSave->WriteTogether(
            [this, pSettingsToSave]
            {
                pSettingsToSave->WriteInt(L"Layout", m_nMainWindowLayout);
                pSettingsToSave->WriteInt(L"ClassicView", m_nMainWindowLayout == 1 ? 1 : 0);
            });
    bars.SetMessageText(MainWindowLayoutStatusText(m_nMainWindowLayout));
}

void CMainWindowLayout::ToggleMainWindowLayout(IMainWindowBars& bars,
                                               const std::vector<ToolbarConfig>& configs,
                                               IToolbarProfile* pSettingsToSave)
{
    SetMainWindowLayout(bars, configs, m_nMainWindowLayout == 1 ? 0 : 1, pSettingsToSave);
}

void CMainWindowLayout::ApplyMainWindowLayout(IMainWindowBars& bars,
                                              const std::vector<ToolbarConfig>& configs, bool bClassic)
{
    // Only the flag changes, so after a direct call GetMainWindowLayout and IsClassicLayout may
    // disagree.
    m_bClassicLayout = bClassic;
    if (bars.HasRibbon())
        bars.ShowRibbon(!bClassic);
    if (bars.HasMenuBar() && bars.IsMenuBarShown() != bClassic)
        bars.ShowMenuBar(bClassic);
    for (int i = 0; i < MaxToolbarCount; ++i)
    {
        if (!bars.HasToolbar(i))
            continue;
        const bool bShow = ToolbarBelongsToLayout(configs, i, bClassic);
        // Bars already in the wanted state are left alone; the frame is laid out once, after the
        // last bar.
        if (bars.IsToolbarShown(i) != bShow)
            bars.ShowToolbar(i, bShow);
    }
    bars.RecalcLayout();
}

bool CMainWindowLayout::BarsDifferFromLayout(IMainWindowBars& bars,
                                             const std::vector<ToolbarConfig>& configs) const
{
    // The ribbon belongs to the other layout, so here equality is the difference: shown while
    // classic is applied, or hidden while it is not.
    if (bars.HasRibbon() && bars.IsRibbonShown() == m_bClassicLayout)
        return true;
    if (bars.HasMenuBar() && bars.IsMenuBarShown() != m_bClassicLayout)
        return true;
    for (int i = 0; i < MaxToolbarCount; ++i)
        if (bars.HasToolbar(i) &&
            bars.IsToolbarShown(i) != ToolbarBelongsToLayout(configs, i, m_bClassicLayout))
            return true;
    return false;
}

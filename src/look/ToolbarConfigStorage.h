#pragma once
// The main window's tool bar configuration and its storage in the profile section
// "Toolbar":
//   "IconSize"    the icon size (read default 16)
//   "Count"       the number of bars (read default 0)
//   "Name%d"      name of bar %d, 0 to 4
//   "Buttons%d"   entry list text of bar %d
//   "Visible%d"   1 visible, 0 hidden (read default 1)
//   "Buttons"     the entry list of an older single bar: read, never written or deleted
// After every load or apply there are 1 to 5 bars, the icon size is one the bars offer
// and the first bar has no name, so that it always shows as "Standard".

#include "look/ToolbarCommands.h"
#include "look/ToolbarConfig.h"

#include <functional>

class IToolbarProfile;

struct ToolbarState
{
    // Element i belongs to tool bar window i.
    std::vector<ToolbarConfig> m_toolbarConfigs;
    // Pixels at 96 dpi.
    int m_nToolbarIconSize = DefaultToolbarIconSize;
};

// Without a profile (no application object) every value reads as its default. Without
// stored bars the older "Buttons" value, then the default tool bar file, then the
// built-in bar give the configuration.
void LoadToolbarConfig(ToolbarState& state, IToolbarProfile* pProfile);
// Writes the whole section at once. The values of bars that are gone are deleted, those
// of bars beyond the fifth are left alone. Without a profile nothing is written.
void SaveToolbarConfig(const ToolbarState& state, IToolbarProfile* pProfile);
// Takes a configuration from the customise dialog: keeps at most five bars (the built-in
// one when there are none), empties the first bar's name, saves, then rebuilds the bars
// and the layout through the rebuild hook.
void ApplyToolbarConfig(ToolbarState& state, IToolbarProfile* pProfile,
                        const std::vector<ToolbarConfig>& configs, int nIconSize);

// What the main window does after a new configuration is taken: fill its bars again and
// re-apply the layout. Empty: nothing.
void SetToolbarRebuildHook(std::function<void()> rebuild);

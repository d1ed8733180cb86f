#pragma once
// The nine docking panes as one description (toggle command, pane id, group), their group
// and state texts, the built-in arrangements, the arrangements the user saved under a
// name in section "Arbeitsbereiche" of the profile, and the arrangement menu.

#include "platform/CString.h"

#include <array>
#include <vector>

class CMenu;
class IToolbarProfile;

struct PaneRow
{
    UINT ToggleCommand;
    int PaneId;
    int Group;
};

// In the order every list of panes shows them.
inline constexpr std::array<PaneRow, 9> PaneRows{{{6014, 1567, 0},
                                                  {6029, 1546, 0},
                                                  {6022, 1545, 1},
                                                  {6040, 1564, 1},
                                                  {6037, 1563, 1},
                                                  {6050, 1565, 2},
                                                  {6054, 1591, 2},
                                                  {6043, 1568, 3},
                                                  {6047, 1566, 3}}};
inline constexpr int PaneGroupCount = 4;

enum class PaneState
{
    Hidden,
    Floating,
    AutoHide,
    DockedInTabs,
    Docked,
};

CString GetPaneGroupName(int nGroup);
CString GetPaneStateText(PaneState state);
// The pane's window text; "Panel <id>" when it has none.
CString GetPaneTitle(const CString& windowText, int nPaneId);

inline constexpr int SuggestedPaneLayoutCount = 5;
// Arrangement 4, and any number beyond, is every pane.
CString GetSuggestedPaneLayoutName(int n);
std::vector<int> GetSuggestedPaneLayout(int n);

struct SavedPaneLayout
{
    CString Name;
    std::vector<int> PaneIds;
};

inline constexpr int MaxSavedPaneLayouts = 20;

// The positive numbers of a comma-separated text, in order, read as atoi reads them.
std::vector<int> ParsePaneIdList(const CString& text);
std::vector<SavedPaneLayout> LoadSavedPaneLayouts(IToolbarProfile& profile);
void SaveSavedPaneLayouts(IToolbarProfile& profile, const std::vector<SavedPaneLayout>& layouts);
// Section "Arbeitsbereiche" of the application profile.
std::vector<SavedPaneLayout> LoadSavedPaneLayouts();
void SaveSavedPaneLayouts(const std::vector<SavedPaneLayout>& layouts);

enum class PaneLayoutSaveResult
{
    Replaced,
    Added,
    // Twenty are saved and the name is new: nothing changed.
    Full,
};

// A layout of that name, in any case, takes the ids and keeps its spelling; else a new
// one is appended while fewer than twenty are saved.
PaneLayoutSaveResult StorePaneLayout(std::vector<SavedPaneLayout>& layouts, const CString& name,
                                     const std::vector<int>& paneIds);
// Removes every layout of that name, in any case.
void RemovePaneLayout(std::vector<SavedPaneLayout>& layouts, const CString& name);

// The commands of the arrangement menu.
inline constexpr UINT FirstSuggestedPaneLayoutCommand = 6080;
inline constexpr UINT LastPaneLayoutCommand = 6089;
inline constexpr UINT FirstSavedPaneLayoutCommand = 6100;
inline constexpr UINT LastSavedPaneLayoutCommand = 6119;
inline constexpr UINT SavePaneLayoutCommand = 6075;
inline constexpr UINT ManagePaneLayoutsCommand = 6076;

struct PaneLayoutMenuItem
{
    // 0 for a separator.
    UINT Id;
    CString Text;
};

// The built-in arrangements, the saved ones after a separator, then save and manage.
std::vector<PaneLayoutMenuItem> GetPaneLayoutMenuItems();
void FillPaneLayoutMenu(CMenu& menu);

#pragma once
// The main window's menu bar (menu resource 150) as one table: each item's
// id, text and the rule that enables and checks it. The window side enters a handler
// for each id; the rules are evaluated here on a snapshot of the program's state, so
// that they are the same for the menu, the keys and the bars.

#include "platform/WinTypes.h"

#include <array>
#include <span>
#include <vector>

class CMenu;
class CTreeEntry;

enum class CommandRule
{
    Always,
    ActiveProjectDocument, // an active project document exists
    NoScanRunning,
    DeletableMarkedEntry,
    OnlyCurrentFoldersOption, // checked with the option
    ConnectedScanMode,        // checked in connected scan mode
    ContinuousScanMode,       // checked in continuous scan mode
    MarkedDocumentWithAi,     // a marked document and a registered AI command
    MarkedDocumentOrFolderWithAi,
    CurrentLook,         // checked when it is the current look
    ViewerShowsFile,     // the viewer shows an existing file
    ViewerPreviousPage,  // ... and the page index is above 0
    ViewerNextPage,      // ... and a page follows
    Pane,                // checked when the pane is visible
    EnteredByOthers,     // enabled while a handler of another subsystem is entered
    // Both entered by the look as well; checked while the chosen layout is theirs.
    RibbonLayout,
    ClassicLayout,
};

// The program's exit: the toolkit's own id, as menu ids must stay below 0x7fff there.
constexpr UINT ExitCommandId = 5006;

struct MainCommand
{
    UINT Id;          // 0 stands for a separator
    const wchar_t* Text;
    CommandRule Rule;
    int PaneId = 0;   // for the pane rule
};

struct MainMenuPopup
{
    const wchar_t* Text;
    std::span<const MainCommand> Items;
    // A sub-menu placed after Items; empty for none.
    const wchar_t* SubMenuText = nullptr;
    std::span<const MainCommand> SubMenuItems{};
    std::span<const MainCommand> ItemsAfterSubMenu{};
};

std::span<const MainMenuPopup> MainMenuPopups();
// Every command of the table, separators left out, sub-menu included.
std::vector<MainCommand> AllMainMenuCommands();
// Commands of the main window outside the menu bar (context menus, ribbon).
std::span<const MainCommand> OtherMainCommands();
const MainCommand* FindMainCommand(UINT id);

// Builds menu resource 150 from the table.
void BuildMainMenu(CMenu& menu);
constexpr UINT MainMenuId = 150;
// Enters the builder as menu resource 150.
void RegisterMainMenu();

// What the rules read, gathered by the window side.
struct CommandState
{
    bool ActiveProjectDocument = false;
    CTreeEntry* Marked = nullptr;
    bool ScanRunning = false;
    bool ConnectedScanMode = false;
    bool AiCommandsEntered = false;
    bool OnlyCurrentFolders = false;
    int CurrentLook = 0;
    bool ViewerShowsFile = false;
    int ViewerPage = 0;
    int ViewerPageCount = 0;
    // Visible pane ids; a pane absent is hidden or missing.
    std::vector<int> VisiblePanes;
    bool HandlerEntered = true; // for the ids entered by other subsystems
    int MainWindowLayout = 0;   // as chosen: 0 the ribbon, 1 the classic layout
};

struct CommandUiState
{
    bool Enabled = true;
    bool Checked = false;
    bool operator==(const CommandUiState&) const = default;
};
CommandUiState EvaluateCommandRule(const MainCommand& command, const CommandState& state);
// Whether the rule checks its item as well: the item is a check item of the menu, and
// the window side gives its check state to menu, tool bars and ribbon alike.
bool RuleChecks(CommandRule rule);

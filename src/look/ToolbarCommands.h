#pragma once
// The commands a classic tool bar may hold, with their icons and labels, the built-in
// default bar and the icon sizes the bars offer. Every reader of a stored bar checks its
// ids against this catalogue, so a bar never shows a command the program cannot place.

#include "platform/CString.h"

#include <array>

struct ToolbarCommandInfo
{
    UINT commandId;
    // Position in the 65 command icons shared with the ribbon.
    int image;
    LPCWSTR german;
    LPCWSTR english;
    LPCWSTR french;
};

// In the order in which lists of available commands offer them.
extern const std::array<ToolbarCommandInfo, 66> g_toolbarCommands;
// The built-in bar; 0 is a separator.
extern const std::array<UINT, 39> g_defaultToolbarCommands;
inline constexpr std::array<int, 4> g_toolbarIconSizes = {16, 24, 32, 48};
inline constexpr int DefaultToolbarIconSize = 16;

// The catalogue row of the id; null when the id is not in the catalogue.
const ToolbarCommandInfo* FindToolbarCommand(UINT commandId);
// Every reader of stored bars passes this as its validator.
bool IsToolbarCommand(UINT commandId);
// The label in the user-interface language; empty outside the catalogue.
CString GetToolbarCommandLabel(UINT commandId);
bool IsToolbarIconSize(int size);

#pragma once
// The configuration of the classic tool bars: each bar is a name, a visibility flag and
// an ordered list of entries, each a command, a separator or a titled group of commands.
// Groups are never nested. The same records are stored in the profile, in tool bar files
// and as the built-in default.

#include "platform/CString.h"

#include <vector>

struct ToolbarEntry
{
    // The command of a plain entry; 0 is a separator and the value of every group entry.
    UINT commandId = 0;
    bool isGroup = false;
    // Empty for plain entries.
    CString title;
    // The group's commands in order, 0 a separator; empty for plain entries.
    std::vector<UINT> groupCommands;

    friend bool operator==(const ToolbarEntry&, const ToolbarEntry&) = default;
};

struct ToolbarConfig
{
    // Empty: the bar shows its default name.
    CString name;
    std::vector<ToolbarEntry> entries;
    bool visible = true;

    friend bool operator==(const ToolbarConfig&, const ToolbarConfig&) = default;
};

// The program shows at most this many bars.
inline constexpr int MaxToolbarCount = 5;

ToolbarEntry MakeToolbarCommandEntry(UINT commandId);
ToolbarEntry MakeToolbarGroupEntry(const CString& title);
// The built-in bar: no name, visible, one plain entry per default command.
ToolbarConfig MakeDefaultToolbarConfig();

// The name a bar shows: its own, else "Standard" for the first bar (secondary 0) and the
// language's word for a tool bar for every other one.
CString GetToolbarDisplayName(const ToolbarConfig& config, int secondary);

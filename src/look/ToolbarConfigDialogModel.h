#pragma once
// What the tool bar customise dialog shows and does to its working copy of the bars,
// without a window: the lines of its three lists, the working list it opens with, the
// bars it adds and deletes and the name of the tool bar file it writes. The dialog keeps
// at most five bars; the first is the standard bar, which is never named or deleted.

#include "look/ToolbarRows.h"

// The line of a separator, the same in every language.
inline constexpr LPCWSTR ToolbarSeparatorLine = L"--- Trennlinie ---";
// Put before the line of each command inside a group.
inline constexpr LPCWSTR ToolbarMemberIndent = L"        ";
inline constexpr LPCWSTR ToolbarFileProposedName = L"Symbolleisten.orvabar";

// A copy of the bars, or the built-in bar alone when there are none.
std::vector<ToolbarConfig> MakeToolbarDialogConfigs(const std::vector<ToolbarConfig>& configs);

// The bar's name as it is shown, a hidden bar marked as such.
CString GetToolbarBarLine(const ToolbarConfig& config, int nBar);
// The command's label in the current language, the separator line for 0, empty for a
// command outside the catalogue.
CString GetToolbarEntryLabel(UINT commandId);
// A plain entry's label, a group's marked title, or a member's label indented; empty for
// a row that does not exist.
CString GetToolbarRowLine(const std::vector<ToolbarEntry>& entries, ToolbarRowRef row);
// "24 x 24 (mittel)": the size twice and its word in the current language.
CString GetToolbarIconSizeLine(int nSize);

// The group whose own row this is; null for a member row, a plain entry or no row.
ToolbarEntry* FindGroupOfRow(std::vector<ToolbarEntry>& entries, ToolbarRowRef row);

// Appends a visible empty bar named after the number of bars before it ("Symbolleiste 1"
// for the second bar); false, with nothing added, when there are five.
bool AppendToolbarBar(std::vector<ToolbarConfig>& configs);
// Removes the bar unless it is the first or does not exist; answers the bar that is
// current afterwards: the same place, or the new last bar.
int DeleteToolbarBar(std::vector<ToolbarConfig>& configs, int nBar);

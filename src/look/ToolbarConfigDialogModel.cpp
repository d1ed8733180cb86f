/*
 * Turns the dialog's working copy of the bars into list lines and carries out the edits on it. A
 * row is checked with IsValidToolbarRow before it is used as an index, so a stale row gives an
 * empty line or null. Adding and deleting keep the bar limit and the first bar.
 */
#include "look/ToolbarConfigDialogModel.h"

#include "look/ToolbarCommands.h"
#include "look/ToolbarConfigDialogTexts.h"

#include <algorithm>

namespace
{
// In the order of g_toolbarIconSizes, since a size's index there picks the word here: 24 is at
// index 1, so it gets IconSizeMedium.
constexpr ToolbarDialogText IconSizeWords[] = {
    ToolbarDialogText::IconSizeSmall, ToolbarDialogText::IconSizeMedium, ToolbarDialogText::IconSizeLarge,
    ToolbarDialogText::IconSizeExtraLarge};
static_assert(std::size(IconSizeWords) == g_toolbarIconSizes.size(), "one word per icon size");
} // namespace

std::vector<ToolbarConfig> MakeToolbarDialogConfigs(const std::vector<ToolbarConfig>& configs)
{
    if (configs.empty())
        return {MakeDefaultToolbarConfig()};
    return configs;
}

CString GetToolbarBarLine(const ToolbarConfig& config, int nBar)
{
    CString line = GetToolbarDisplayName(config, nBar);
    if (!config.visible)
        line += GetToolbarDialogText(ToolbarDialogText::HiddenSuffix);
    return line;
}

CString GetToolbarEntryLabel(UINT commandId)
{
    // 0 must be caught first, because the catalogue has no row for it and would give an empty
    // label.
    return commandId == 0 ? CString(ToolbarSeparatorLine) : GetToolbarCommandLabel(commandId);
}

CString GetToolbarRowLine(const std::vector<ToolbarEntry>& entries, ToolbarRowRef row)
{
    if (!IsValidToolbarRow(entries, row))
        return CString();
    const ToolbarEntry& entry = entries[row.entry];
    // A member of 0 or more is an index into the group's commands; a negative one means the
    // entry's own row.
    if (row.member >= 0)
        return CString(ToolbarMemberIndent) + GetToolbarEntryLabel(entry.groupCommands[row.member]);
    if (entry.isGroup)
        return GetToolbarDialogText(ToolbarDialogText::GroupPrefix) + entry.title;
    return GetToolbarEntryLabel(entry.commandId);
}

CString GetToolbarIconSizeLine(int nSize)
{
    CString line;
    line.Format(L"%d x %d", nSize, nSize);
    // A size outside the list still gets its numbers, without a word: 20 gives "20 x 20".
    const auto* pSize = std::find(g_toolbarIconSizes.begin(), g_toolbarIconSizes.end(), nSize);
    if (pSize != g_toolbarIconSizes.end())
        line += GetToolbarDialogText(IconSizeWords[pSize - g_toolbarIconSizes.begin()]);
    return line;
}

// The pointer leads into the vector, so it must not be used after entries are added or removed.
ToolbarEntry* FindGroupOfRow(std::vector<ToolbarEntry>& entries, ToolbarRowRef row)
{
    if (row.member >= 0 || !IsValidToolbarRow(entries, row) || !entries[row.entry].isGroup)
        return nullptr;
    return &entries[row.entry];
}

bool AppendToolbarBar(std::vector<ToolbarConfig>& configs)
{
    if (static_cast<int>(configs.size()) >= MaxToolbarCount)
        return false;
    ToolbarConfig bar;
    // The text serves as the format string and has to take exactly one int in every language.
    bar.name.Format(GetToolbarDialogText(ToolbarDialogText::NewBarName).GetString(),
                    static_cast<int>(configs.size()));
    configs.push_back(bar);
    return true;
}

int DeleteToolbarBar(std::vector<ToolbarConfig>& configs, int nBar)
{
    // A refused number comes back unchanged, even one past the end.
    if (nBar < 1 || nBar >= static_cast<int>(configs.size()))
        return nBar;
    configs.erase(configs.begin() + nBar);
    // Of three bars, deleting bar 2 answers 1, the new last one; deleting bar 1 answers 1, where
    // the former bar 2 now stands. The first bar always remains, so the answer is never negative.
    return std::min(nBar, static_cast<int>(configs.size()) - 1);
}

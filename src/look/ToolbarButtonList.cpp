/*
 * Flattens a bar's entries into one button list and records which stretch of it a titled group
 * fills. Plain entries and group members pass through the same separator filter, but with separate
 * flags.
 */
#include "look/ToolbarButtonList.h"

namespace
{
// Appends the id unless it is a separator right after another one or after a start.
void Emit(std::vector<UINT>& ids, UINT commandId, bool& justSeparated)
{
    if (commandId == 0 && justSeparated)
        return;
    ids.push_back(commandId);
    justSeparated = commandId == 0;
}
} // namespace

ToolbarButtonList FlattenToolbarEntries(const std::vector<ToolbarEntry>& entries)
{
    ToolbarButtonList list;
    bool justSeparated = true;
    for (const ToolbarEntry& entry : entries)
    {
        if (!entry.isGroup)
        {
            Emit(list.commandIds, entry.commandId, justSeparated);
            continue;
        }
        const int first = static_cast<int>(list.commandIds.size());
        bool groupJustSeparated = true;
        for (UINT member : entry.groupCommands)
            Emit(list.commandIds, member, groupJustSeparated);
        const int count = static_cast<int>(list.commandIds.size()) - first;
        if (count > 0)
            list.groupSpans.push_back(ToolbarGroupSpan{entry.title, first, count, RECT{}});
        // Separator, 6001, a group of 6004 and a separator, separator, 6011 come out as 6001,
        // 6004, 0, 6011; the group's span starts at 1 and counts 2.
        justSeparated = true;
    }
    return list;
}

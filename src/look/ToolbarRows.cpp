/*
 * Turns a bar's entries into list rows and carries out the edits made on a row. A row reference is
 * a pair of indexes, so any insert, erase or move can make older references point elsewhere; the
 * inserting and moving functions therefore answer the new reference, and a caller goes on with
 * that one. Moves split into those of a group's member and those of a whole entry.
 */
#include "look/ToolbarRows.h"

std::uint64_t ToolbarRowRef::Packed() const
{
    // Each index goes through 32 unsigned bits first: widening a negative entry directly would
    // fill the high half with ones and overwrite the member. {2, -1} packs to 0xFFFFFFFF00000002.
    return static_cast<std::uint32_t>(entry) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(member)) << 32);
}

ToolbarRowRef ToolbarRowRef::FromPacked(std::uint64_t packed)
{
    return ToolbarRowRef{static_cast<int>(static_cast<std::uint32_t>(packed)),
                         static_cast<int>(static_cast<std::uint32_t>(packed >> 32))};
}

namespace
{
int EntryCount(const std::vector<ToolbarEntry>& entries)
{
    return static_cast<int>(entries.size());
}

int MemberCount(const ToolbarEntry& entry)
{
    return static_cast<int>(entry.groupCommands.size());
}

bool IsValidRow(const std::vector<ToolbarEntry>& entries, ToolbarRowRef row)
{
    if (row.entry < 0 || row.entry >= EntryCount(entries))
        return false;
    if (row.member < 0)
        return true;
    const ToolbarEntry& entry = entries[row.entry];
    return entry.isGroup && row.member < MemberCount(entry);
}

// The iterator at an index, for insert and erase.
template <typename T> auto At(std::vector<T>& items, int index)
{
    return items.begin() + index;
}

// Inside the group two neighbours swap; past an edge the command becomes a plain entry beside the
// group. With the group at entry 2, its last member moving down lands at entry 3, while its first
// moving up takes place 2 and pushes the group to 3.
ToolbarRowRef MoveMember(std::vector<ToolbarEntry>& entries, ToolbarRowRef row, int direction)
{
    std::vector<UINT>& members = entries[row.entry].groupCommands;
    const int target = row.member + direction;
    if (target >= 0 && target < static_cast<int>(members.size()))
    {
        std::swap(members[row.member], members[target]);
        return {row.entry, target};
    }
    // Copied before the erase, and the members are not touched after the insert below, which may
    // move the entries and leave the reference dangling.
    const UINT commandId = members[row.member];
    members.erase(At(members, row.member));
    const int place = direction < 0 ? row.entry : row.entry + 1;
    entries.insert(At(entries, place), MakeToolbarCommandEntry(commandId));
    return {place, -1};
}

ToolbarRowRef MoveEntry(std::vector<ToolbarEntry>& entries, ToolbarRowRef row, int direction)
{
    const int target = row.entry + direction;
    if (target < 0 || target >= EntryCount(entries))
        return row;
    if (entries[target].isGroup && !entries[row.entry].isGroup)
    {
        const UINT commandId = entries[row.entry].commandId;
        std::vector<UINT>& members = entries[target].groupCommands;
        // Going down, the group slides into the erased entry's place: a command at 1 above a group
        // at 2 ends as {1, 0}. Going up, the group stands before the erased entry and keeps its
        // index: from 3 onto a group of two at 2 gives {2, 2}.
        const int place = direction > 0 ? 0 : MemberCount(entries[target]);
        members.insert(At(members, place), commandId);
        entries.erase(At(entries, row.entry));
        return {direction > 0 ? row.entry : target, place};
    }
    // Two plain entries, or a group and whatever stands next to it, change places; a group is not
    // put inside another group.
    std::swap(entries[row.entry], entries[target]);
    return {target, -1};
}
} // namespace

std::vector<ToolbarRowRef> BuildToolbarRows(const std::vector<ToolbarEntry>& entries)
{
    std::vector<ToolbarRowRef> rows;
    for (int i = 0; i < EntryCount(entries); ++i)
    {
        rows.push_back({i, -1});
        if (entries[i].isGroup)
            for (int j = 0; j < MemberCount(entries[i]); ++j)
                rows.push_back({i, j});
    }
    return rows;
}

ToolbarRowRef InsertToolbarCommand(std::vector<ToolbarEntry>& entries, ToolbarRowRef row, UINT commandId)
{
    if (!IsValidRow(entries, row))
    {
        entries.push_back(MakeToolbarCommandEntry(commandId));
        return {EntryCount(entries) - 1, -1};
    }
    ToolbarEntry& entry = entries[row.entry];
    if (entry.isGroup)
    {
        const int place = row.member < 0 ? MemberCount(entry) : row.member + 1;
        entry.groupCommands.insert(At(entry.groupCommands, place), commandId);
        return {row.entry, place};
    }
    entries.insert(At(entries, row.entry + 1), MakeToolbarCommandEntry(commandId));
    return {row.entry + 1, -1};
}

ToolbarRowRef InsertToolbarGroup(std::vector<ToolbarEntry>& entries, ToolbarRowRef row, const CString& title)
{
    const int place = IsValidRow(entries, row) ? row.entry + 1 : EntryCount(entries);
    entries.insert(At(entries, place), MakeToolbarGroupEntry(title));
    return {place, -1};
}

void RemoveToolbarRow(std::vector<ToolbarEntry>& entries, ToolbarRowRef row)
{
    if (row.entry < 0 || row.entry >= EntryCount(entries))
        return;
    if (row.member >= 0)
    {
        if (IsValidRow(entries, row))
            entries[row.entry].groupCommands.erase(At(entries[row.entry].groupCommands, row.member));
        return;
    }
    // A copy, as the erase destroys the entry that holds the list. The commands then go in at
    // rising places and keep their order: a group at 1 with two members leaves them at 1 and 2.
    const std::vector<UINT> members = entries[row.entry].groupCommands;
    entries.erase(At(entries, row.entry));
    int place = row.entry;
    for (UINT commandId : members)
        entries.insert(At(entries, place++), MakeToolbarCommandEntry(commandId));
}

ToolbarRowRef MoveToolbarRow(std::vector<ToolbarEntry>& entries, ToolbarRowRef row, int direction)
{
    if (!IsValidRow(entries, row) || (direction != -1 && direction != 1))
        return row;
    return row.member >= 0 ? MoveMember(entries, row, direction) : MoveEntry(entries, row, direction);
}

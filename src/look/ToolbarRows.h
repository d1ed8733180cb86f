#pragma once
// A bar's entries as the rows of the customise dialog's list, and the edits made on
// them: each entry is a row, and a group's members follow it as rows of their own.
// A row is valid when its entry exists and either its member is negative (the entry
// itself) or the entry is a group that has that member.

#include "look/ToolbarConfig.h"

#include <cstdint>

struct ToolbarRowRef
{
    int entry = -1;
    // -1 (any negative value) addresses the entry itself, 0 and up a member of a group.
    int member = -1;

    // As one 64-bit value, the entry in the low 32 bits and the member in the high ones,
    // the form a list item keeps.
    std::uint64_t Packed() const;
    static ToolbarRowRef FromPacked(std::uint64_t packed);

    friend bool operator==(const ToolbarRowRef&, const ToolbarRowRef&) = default;
};

// Each entry's row, a group's member rows right after it.
std::vector<ToolbarRowRef> BuildToolbarRows(const std::vector<ToolbarEntry>& entries);

// After the row: into the group at the member's place (at its end for the group's own
// row), else as a plain entry after the row's entry; appended when the row is invalid.
ToolbarRowRef InsertToolbarCommand(std::vector<ToolbarEntry>& entries, ToolbarRowRef row, UINT commandId);
// An empty group after the row's entry (after the group for a member row), else at the end.
ToolbarRowRef InsertToolbarGroup(std::vector<ToolbarEntry>& entries, ToolbarRowRef row, const CString& title);
// Removing a group keeps its commands: they stand as plain entries where it stood.
void RemoveToolbarRow(std::vector<ToolbarEntry>& entries, ToolbarRowRef row);
// One place up (-1) or down (+1). A member at its group's edge leaves the group; a plain
// entry moving onto a group joins it, as its first member going down, as its last going
// up. An invalid row or another direction changes nothing. Answers where the row is now.
ToolbarRowRef MoveToolbarRow(std::vector<ToolbarEntry>& entries, ToolbarRowRef row, int direction);

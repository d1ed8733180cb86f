#pragma once
// What a tool bar window is filled from: its buttons in order and the titled groups
// among them.

#include "look/ToolbarConfig.h"
#include "platform/Geometry.h"

struct ToolbarGroupSpan
{
    CString title;
    // Index of the group's first button in the bar's button list.
    int firstButton = 0;
    // At least 1.
    int buttonCount = 0;
    // In the bar's client coordinates; empty until the bar is laid out.
    RECT frame;

    friend bool operator==(const ToolbarGroupSpan&, const ToolbarGroupSpan&) = default;
};

struct ToolbarButtonList
{
    // 0 is a separator.
    std::vector<UINT> commandIds;
    std::vector<ToolbarGroupSpan> groupSpans;
};

// Group members stand in place of their group. Separators collapse: none at the start of
// the bar or of a group, none directly after a group, never two in a row; a trailing one
// stays. A group that keeps no button makes no span.
ToolbarButtonList FlattenToolbarEntries(const std::vector<ToolbarEntry>& entries);

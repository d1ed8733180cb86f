#pragma once
// The commands the command search lists: every element of the ribbon's model with its
// cleaned caption, where it sits and a few extra search words per command, and the
// matching of a typed query against them.

#include "look/RibbonModel.h"

#include <vector>

struct CommandSearchEntry
{
    UINT nID = 0;
    CString strCaption;
    // Category, panel and parent buttons joined by CommandLocationSeparator.
    CString strLocation;
    // Caption, location and keywords, A to Z folded to lower case.
    CString strSearch;
};

inline constexpr LPCWSTR CommandLocationSeparator = L" \u25B8 ";

// The built-in search words of a command; empty for most.
CString GetCommandKeywords(UINT nId);
// Without "&" marks, without what follows the first tab, trimmed.
CString NormalizeCaption(const CString& text);
// Only A to Z folded: umlauts and every other character stay as they are.
CString FoldAsciiLower(const CString& text);

// The application menu first, then the categories, panels and elements in ribbon order,
// sub-items depth first; each command once, as it stands first.
std::vector<CommandSearchEntry> CollectRibbonCommands(const RibbonModel& model);
// The entries whose search text holds the trimmed, folded query as one piece, in their
// order; all of them for an empty query.
std::vector<const CommandSearchEntry*> MatchCommands(const std::vector<CommandSearchEntry>& commands,
                                                     const CString& query);

// The row the arrow keys in the search edit select; -1 leaves the list as it is.
int StepCommandRow(int nSelected, int nRows, bool bDown);

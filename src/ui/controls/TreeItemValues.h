#pragma once
// Items of the record trees. Every item carries one pointer-sized value: the record it
// shows, or 0 for the placeholder that gives a lazily filled branch its expand button.
// The trees keep their top-level items below a hidden root (the hide-root style), so
// that they may have several, as the desktop's trees do.

#include "platform/WinTypes.h"

#include <wx/treectrl.h>

// 0 for an item without value and for an invalid item.
DWORD_PTR GetItemValue(const wxTreeCtrl& tree, const wxTreeItemId& item);
void SetItemValue(wxTreeCtrl& tree, const wxTreeItemId& item, DWORD_PTR value);

// The hidden root that holds the top-level items, created on first need.
wxTreeItemId TopLevelParent(wxTreeCtrl& tree);
bool IsTopLevelParent(const wxTreeCtrl& tree, const wxTreeItemId& item);
// The item's first child; for an invalid item the first top-level item. Invalid when
// there is none.
wxTreeItemId FirstChildOf(const wxTreeCtrl& tree, const wxTreeItemId& item);
// Invalid for a top-level item.
wxTreeItemId ParentOf(const wxTreeCtrl& tree, const wxTreeItemId& item);
// The next item in depth-first order: the first child when the item shows children,
// else the next sibling of the item or of its nearest ancestor that has one. Invalid at
// the end, and when the item shows children that are not there.
wxTreeItemId NextInDepthFirstOrder(const wxTreeCtrl& tree, const wxTreeItemId& item);
// Adds a placeholder child.
wxTreeItemId AppendPlaceholder(wxTreeCtrl& tree, const wxTreeItemId& parent);

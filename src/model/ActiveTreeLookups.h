#pragma once
// What is active in the program, as the tree model asks the shell for it.

class CTreeDocument;
class CTreeEntry;
class IProjectTreeView;

// The tree document of the active project window; null without one.
CTreeDocument* GetActiveTreeDocument();
// The project tree view of the active project window; null without one.
IProjectTreeView* GetActiveProjectTree();
// The current record of the active project tree view, else the root record of the
// active tree document; null without a view.
CTreeEntry* GetSelectedTreeEntry();

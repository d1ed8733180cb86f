#pragma once
// Where the keyword index pane's own refresh starts its walk: the project of the active
// project window, or the marked record. Null when there is none; the list then stays empty.

class CTreeEntry;

// The root record of the active window's project; null when the active tree document
// is no project.
CTreeEntry* KeywordIndexRootOfActiveProject();
// The marked record of the project tree.
CTreeEntry* KeywordIndexRootBelowMarked();

#pragma once
// The folder record that the project tree view last made current; null when none.
// The record is not owned; it is cleared when the record leaves the tree.

class CTreeEntry;

extern CTreeEntry* g_pCurrentFolder;

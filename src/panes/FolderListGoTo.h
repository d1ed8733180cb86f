#pragma once
// Where the rows of the folder list lead: a double click selects the row's folder or
// archive in the project tree; "Gehe zu..." and the move take only folders, and only
// while a project is open.

class COrdner;
class CTreeEntry;

// The row's record selected in the active project's views; nothing when it is gone,
// or when it belongs to another project.
void GoToFolderListRecord(CTreeEntry* pRecord);
// The row's record as a folder; null for an archive, for a record that is gone and
// while no project is open.
COrdner* FolderOfRow(CTreeEntry* pRecord);
// The folder selected in the views of its own project; nothing without folder or project.
void GoToFolder(COrdner* pFolder);

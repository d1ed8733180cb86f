#pragma once
// Brings the folder list pane into the program: its context menu and its creator for
// the main window's pane 1564 with the shell's entry for the folder search.

void RegisterFolderListPane();

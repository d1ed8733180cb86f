#pragma once
// Brings the navigation panes into the program: the archived parameter classes, the
// parameter dialogs behind the seams through which archives, folders, documents and
// the image window ask for a file name, a folder name, a new name and a mail, the
// templates pane's context menu and its creator for the main window's pane 1566.

void RegisterPanes();

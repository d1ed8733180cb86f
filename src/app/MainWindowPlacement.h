#pragma once
// Whether the main window opens maximised: at the first start it does, later it opens
// as it was when the program last closed. Kept in the workspace section as the show
// command, "Settings\WindowPlacement"/"ShowCmd": 3 maximised, 1 normal.

bool MainWindowOpensMaximized();
void StoreMainWindowMaximized(bool bMaximized);

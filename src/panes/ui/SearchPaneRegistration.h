#pragma once
// Brings the search pane into the program: its creator for the main window's pane 1563
// and the shell's entry for the next hit.

void RegisterSearchPane();

#pragma once
// Brings the keyword index pane into the program: its two menus, its creator for the
// main window's pane 1565 and the shell's entry for rebuilding the index.

void RegisterIndexPane();

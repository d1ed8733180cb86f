#pragma once
// Brings the viewer pane into the program: its menu 19720 and its creator for the main
// window's pane 1567, which also gives it the program's options object and fills the
// shell's viewer entry.

void RegisterViewerPane();

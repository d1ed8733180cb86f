#pragma once
// Brings the preview pane into the program: its creator for the main window's pane 1546,
// which also fills the shell's preview entry.

void RegisterPreviewPane();

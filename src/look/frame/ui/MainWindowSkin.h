#pragma once
// The visual manager's look carried onto the main window: its docking manager's art, the
// tabs of its project windows, its ribbon and its classic tool bars.

class wxWindow;

// A theme command (CWin11VisualManager::InstallLook) and the frame drawn in it.
void ApplyMainWindowLook(wxWindow* pFrame, int nStyleId);
// The frame's bars and arts take the look in force. An art the frame puts in later takes
// it when it first draws.
void SkinMainWindow(wxWindow* pFrame);

#pragma once
// The switch between the main window's ribbon and its classic layout (MainWindowLayout.h)
// on the frame's bars: the ribbon and the tool bars are shown and hidden by their panes,
// the menu bar is detached from the frame while the ribbon shows and kept here, to be
// attached again for the classic layout. One main window at a time.

#include "platform/WinTypes.h"

class wxWindow;

// The frame's layout from the profile, not saved; the menu bar the frame keeps before the
// bars are laid out the first time is the one the layout shows and hides.
void StartMainWindowLayout(wxWindow* pFrame);
// 0 or 1 (any other value the ribbon), shown and, with bSave, written to the profile.
void SetMainWindowLayout(wxWindow* pFrame, UINT nLayout, bool bSave);
// The other layout, saved.
void ToggleMainWindowLayout(wxWindow* pFrame);
// The applied layout shown again on the bars as they are now.
void ApplyMainWindowLayout(wxWindow* pFrame);
bool BarsDifferFromLayout(wxWindow* pFrame);
// A menu bar the frame attached in place of the one kept here (after a change of
// language) replaces it; the layout is then applied again.
void TakeNewMenuBar(wxWindow* pFrame);

// True while the classic layout is applied.
bool IsClassicLayoutApplied();
// 0 ribbon, 1 classic, as chosen.
int GetChosenMainWindowLayout();

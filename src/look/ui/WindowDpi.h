#pragma once
// The resolution a window's sizes are scaled to.

class wxWindow;

// Its dots per inch (vertical); 96 without a window or when it answers none.
int GetWindowDpi(const wxWindow* pWnd);

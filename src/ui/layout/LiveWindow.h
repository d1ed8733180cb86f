#pragma once
// Whether a window that an item refers to can still be moved.

class wxWindow;

// The window object exists and its native window has been created.
bool IsLiveWindow(const wxWindow* pWnd);

// The child of the parent with the control id, looked for among the direct children
// only, as a dialog finds its controls; null when there is none.
wxWindow* FindChildById(const wxWindow* pParent, int nId);

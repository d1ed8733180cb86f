#pragma once
// Small operations on a dialog's controls found by their id.

class wxWindow;

// Hides the dialog's control with the id when it has one.
void HideDlgItem(wxWindow* pDialog, int nId);

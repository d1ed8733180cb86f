#pragma once
// The controls of the parameter dialogs, made in code in place of their templates:
// labels on the dialogs' grey, edits in which Enter is OK (the multi-line text of the
// e-mail takes Enter as a line break instead), buttons with a tooltip from the string
// table. Each answers null when the control can't be made.

#include "platform/CString.h"

#include <initializer_list>

class CEditEx;
class CMFCButton;
class CMemoEdit;
class CTransparentStatic;
class wxWindow;

// The dialog face of the system the templates come from, which the labels paint too.
void UseDialogFace(wxWindow* pDialog);

CTransparentStatic* MakeDialogLabel(wxWindow* pDialog, int nId, const wchar_t* text);
// Enter in the edit runs the dialog's OK.
CEditEx* MakeDialogEdit(wxWindow* pDialog, int nId);
CMemoEdit* MakeDialogMemo(wxWindow* pDialog, int nId);
CMFCButton* MakeDialogButton(wxWindow* pDialog, int nId, const wchar_t* caption, UINT nTooltipId);

// Every child gets the scaled user-interface font, the ones listed its fixed-pitch variant.
void ApplyDialogFonts(wxWindow* pDialog, std::initializer_list<int> fixedPitchIds);

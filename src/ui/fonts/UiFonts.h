#pragma once
// The fonts of the program's dialogs and forms: the system message font shared by every
// control made in code, the user-interface fonts grown by the program-wide font-scale
// factor, and the "Courier New" font of the edits.

#include <wx/font.h>

class wxWindow;

// Gives the window the one shared system message font, without a redraw.
void ApplySystemMessageFont(wxWindow* pWnd);

// The system message font (the default GUI font), its pixel height multiplied by the
// font-scale factor and truncated; with fixed the fixed-pitch "Lucida Console" at that
// height, or the system's fixed-pitch font where "Lucida Console" is not installed.
// A font made for the same factor and height is handed out again; when a font can't be
// made, the one made before (or an invalid font when there was none).
wxFont GetScaledUiFont(bool fixed);

// The em height of the font in pixels on the screen, as the fonts are sized.
int GetFontPixelHeight(const wxFont& font);

// Gives the dialog's control with the id the scaled font and redraws it at once.
void SetDlgItemUiFont(wxWindow* pDialog, int nId, bool fixed);
// The same for a window; nothing happens without an owner or when the window is gone.
void SetWindowUiFont(wxWindow* pOwner, wxWindow* pWnd, bool fixed);

// Makes the "Courier New" font on the first call, 16/11 of the default GUI font's
// height; later calls do nothing. The application calls it at start.
void InitCourierFont();
// The font made by InitCourierFont; not valid before it ran.
wxFont GetCourierFont();

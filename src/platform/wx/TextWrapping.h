#pragma once
// Word wrapping in the font a device context holds.

#include <wx/arrstr.h>
#include <wx/string.h>

class wxDC;

// The words of one paragraph (split at blanks) on lines no wider than the width; a word
// wider than the width stands on a line of its own. No words give no lines.
wxArrayString WrapWords(wxDC& dc, const wxString& text, int width);

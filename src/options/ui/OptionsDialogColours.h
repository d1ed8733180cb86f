#pragma once
// The colours of the options dialog.

#include <wx/colour.h>

const wxColour OptionsBackgroundColour(243, 243, 243);
const wxColour OptionsLineColour(224, 224, 224);
const wxColour OptionsTextColour(27, 27, 27);

// The colour of a status text by its check's state: failed, note, passed.
wxColour StatusTextColour(int state);

#pragma once
// Line ends in the form that multi-line edit fields show.

#include "platform/CString.h"

// Every line end of the text ("\r\n", a lone "\r", a lone "\n") becomes "\r\n", in place.
CString& ToCrLf(CString& text);
// Every line end of the text becomes a lone "\n", in place: the form files and text
// controls that break lines at LF alone take.
CString& ToLf(CString& text);

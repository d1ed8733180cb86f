#pragma once
// Line ends in the form that multi-line edit fields show.

#include "platform/CString.h"

// Every line end of the text ("\r\n", a lone "\r", a lone "\n") becomes "\r\n", in place.
CString& ToCrLf(CString& text);

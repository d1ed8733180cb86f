#pragma once
// URL form encoding of a text.

#include "platform/CString.h"

// Letters, digits and "-._~" stay, a blank becomes "+", every other character up to
// U+00FF becomes "%XX" of its code; characters above U+00FF become "%XX" of each of
// their UTF-8 bytes, so no character loses its high bits.
CString StrToHTTP(CString text);

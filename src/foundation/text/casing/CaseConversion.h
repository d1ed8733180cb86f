#pragma once
// Case mapping of texts, one character in and one out, so lengths never change.
// Used wherever texts are compared without regard to case.

#include "platform/CString.h"

void ToUpper(CString& text);
void ToLower(CString& text);
CString LowString(CString text);

#pragma once
// Small tests and choices on texts.

#include "platform/CString.h"

// Number characters only ("0123456789+-.,", at most one "," or "."). The empty text
// and "-" are no number; after trimming the character rule alone decides, so a text
// of blanks only passes (it reads as 0).
BOOL IsNumber(CString text);
// "J", "JA", "Y", "YES" or "1" in any case; no trimming.
BOOL IsYes(CString text);
CString IfStr(int condition, CString textIfTrue, CString textIfFalse);

#pragma once
// Texts repeated or brought to a fixed width.

#include "platform/CString.h"

// The text count times; the empty text when count is 0 or less.
CString RepeatStr(CString text, int count);
// The text cut, or filled with blanks on the right, to exactly length characters.
CString FixedLengthStr(CString text, int length);

#pragma once
// Multi-line texts reworked line by line. Lines end at "\n"; carriage returns are
// removed or kept as each operation says.

#include "platform/CString.h"

// The lines without repetitions, in their first order, each followed by "\n".
CString OnlyOnce(CString text);
// The lines sorted by character codes (no case folding), joined by "\n".
CString SortMultilineText(CString text, bool ascending);
// The text indented by two blanks on every line; a final line end gets no indentation.
CString Shift(CString text);
// The text without the blanks that stand directly before "\n" or "\r".
CString TrimLeftSpace(CString text);

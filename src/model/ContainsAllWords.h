#pragma once
// The word test of the searches.

#include "platform/Arrays.h"

// Whether every word occurs in the text upper-cased by ToUpper; the words are upper-case
// already. The text is compared in place, not copied. An empty list answers true.
bool ContainsAllWords(const CString& text, const CStringArray& words);

#pragma once
// The word test of the searches.

#include "platform/Arrays.h"

// Whether every word occurs in the upper-cased text; the words are upper-case already.
// An empty list answers true.
bool ContainsAllWords(const CString& text, const CStringArray& words);

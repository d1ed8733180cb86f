#pragma once
// The words of a search text: upper-cased by ToUpper, the rule the searched texts are
// compared by, umlauts included; split at every blank; a word that opens with a double
// quote runs to the next quote, blanks included. Two blanks in a row give an empty
// word, which occurs in every text.

#include "platform/Arrays.h"
#include "platform/CString.h"

// Empties the array first; an empty text leaves it empty.
void SplitSearchWords(const CString& text, CStringArray& words);

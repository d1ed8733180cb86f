#pragma once
// The words of a search text: upper-cased (the letters a to z only, so umlauts keep
// their case) and split at every blank; a word that opens with a double quote runs to
// the next quote, blanks included. Two blanks in a row give an empty word, which
// occurs in every text.

#include "platform/Arrays.h"
#include "platform/CString.h"

// The letters a to z upper-cased, every other character as it stands.
CString UpperCaseAsciiLetters(const CString& text);
// Empties the array first; an empty text leaves it empty.
void SplitSearchWords(const CString& text, CStringArray& words);

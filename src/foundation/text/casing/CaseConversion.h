#pragma once
// Case mapping of texts, one character in and one out, so lengths never change.
// Used wherever texts are compared without regard to case.

#include "platform/CString.h"

#include <cstddef>
#include <vector>

void ToUpper(CString& text);
void ToLower(CString& text);
CString LowString(CString text);

// Every character that ToUpper turns into the given one, that one first when ToUpper keeps
// it: what a search for the character finds in a text before it is upper-cased. Lone
// surrogates, which no decoded text holds, are left out unless given.
std::vector<wchar_t> CharactersUpperCasedTo(wchar_t upper);

// Whether the text, upper-cased as ToUpper does it, holds the part; the part is given
// upper-cased already. The text is compared character by character in place, so no
// upper-cased copy of it is made. The empty part is held by every text.
bool UpperCasedContains(const wchar_t* text, size_t length, const wchar_t* part, size_t partLength);

#pragma once
// Identifiers, fixed-width keys and ASCII foldings made from display texts, and
// object keys made from addresses.

#include "platform/CString.h"

#include <span>

struct UmlautReplacement
{
    wchar_t character;
    const wchar_t* replacement;
};

// The 23 characters that an identifier must not hold, in the order they are replaced.
const wchar_t* IdentifierSeparatorCharacters();
// The foldings, tried in this order for each character.
std::span<const UmlautReplacement> UmlautTable();

// The characters below U+0020 and U+007F.
bool IsControlCharacter(wchar_t ch);
// The text with each of those as "_".
CString ReplaceControlCharacters(CString text);
// The text with the separator characters and the control characters as "_" and
// umlauts folded to ASCII.
CString BezeichnerStr(CString text);
// BezeichnerStr in upper case, cut or filled with blanks to exactly length characters.
CString BezeichnerStrLen(CString text, int length);
// The text with umlauts, sharp s and the French accented letters folded to ASCII.
CString ReplaceUmlauts(CString text);
// The address as at least twelve upper-case hexadecimal digits; unique only while
// the object lives.
CString PtrKeyStr(const void* object);

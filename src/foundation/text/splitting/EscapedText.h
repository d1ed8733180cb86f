#pragma once
// The one-line escaped form in which records keep their text fields in XML.
// Project files hold this form, so the pair table, the order of the steps and the
// markers ("#20;", "\\\\", "\\n") must never change.

#include "platform/CString.h"

#include <span>

struct EscapePair
{
    wchar_t character;
    const wchar_t* replacement;
};

// The 52 pairs in the order that escaping walks forwards and unescaping backwards.
std::span<const EscapePair> EscapePairTable();

CString EscapeText(CString text);
CString UnescapeText(CString text);

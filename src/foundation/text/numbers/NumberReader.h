#pragma once
// Reads a decimal number from the start of a text with given conventions, without
// the process locale: leading white space, a sign, digits with the group separator
// between digits of the integer part, the decimal separator, an exponent. Reading
// stops at the first character that cannot continue the number.

#include "platform/CString.h"

// FALSE when no number could be read (no digit, or a value beyond the double range).
BOOL ReadLeadingNumber(const CString& text, wchar_t decimalSeparator, wchar_t groupSeparator, double& value);

#pragma once
// The keystroke check of the number edit: the text the keystroke would leave must be a
// number inside the range, or a lone sign. "," counts as the decimal point while typing.

#include "platform/CString.h"

enum class NumberKeystroke
{
    Accepted,
    // Not a number: the keystroke is refused with the warning beep.
    Malformed,
    // A number outside the range: refused, and the range shown.
    OutOfRange
};

// The text with the selection from..to replaced by the typed character.
NumberKeystroke CheckNumberKeystroke(const CString& text, long selectionStart, long selectionEnd, wchar_t ch,
                                     double minimum, double maximum);

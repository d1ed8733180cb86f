#pragma once
// The cases of the date texts, shared by the built-in self-test and the unit tests.

#include "platform/WinTypes.h"

#include <span>

// One date written and read back; each list holds the texts of the locale forms the
// program meets (German, British, American and one more).
struct DateSpellingsCase
{
    int year;
    int month;
    int day;
    std::span<const wchar_t* const> formatDate;      // one of them is FormatDate's text
    std::span<const wchar_t* const> formatDateShort; // one of them is FormatDateShort's text
    std::span<const wchar_t* const> parseDate;       // ParseDate reads each as the date
};

// 1999-01-22.
const DateSpellingsCase& DatumsfunktionenCase();

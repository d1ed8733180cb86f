#pragma once
// Our reading of dates as a locale writes them, in place of the system's date parser:
// the order of day, month and year comes from the short-date picture of the facts, so
// no installed locale is needed.

#include "foundation/text/numbers/LocaleFacts.h"
#include "platform/OleDateTime.h"

enum class LocaleDateReading
{
    Read,
    TypeMismatch, // the text is no date at all
    OutOfRange    // the text has the form of a date, but its numbers build none
};

// Reads, after trimming blanks, three digit groups separated by ".", "/" or "-" in the
// picture's order, the year of four digits or of two (00 to 29 are 20yy, 30 to 99 are
// 19yy), then optionally a blank and a time "H:MM" or "H:MM:SS" on the 24-hour clock.
// With dateOnly the time is checked and then dropped. The date is set only when read.
LocaleDateReading ReadLocaleDate(CString text, const CLocaleFacts& facts, BOOL dateOnly, COleDateTime& date);

// The facts that the locale ids 1031 (de-DE), 1033 (en-US) and 2057 (en-GB) stand for;
// FALSE for any other id.
BOOL FindLocaleFactsById(DWORD localeId, CLocaleFacts& facts);

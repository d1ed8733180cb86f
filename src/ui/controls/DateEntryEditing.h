#pragma once
// What the date fields compute from their text: the canonical text of a date, which
// date part lies under each character of it, a step of one part, and the hint with the
// weekday and the distance from today.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

// The date in the user locale's short date; "ää.ää.ääää" for a value that is not valid.
CString GetCanonicalDateText(const COleDateTime& date);

// Which part of the date lies at each character of the canonical text: 'd' day, 'm'
// month, 'y' year, any other character none. Built from the locale's date pattern
// ("%d.%m.%Y"); the date edit's pattern follows a short form without leading zeros
// ("%e"), the date-and-time edit's does not.
CString BuildDateEditPartPattern(const CString& formatPattern, const COleDateTime& date);
CString BuildDateTimeEditPartPattern(const CString& formatPattern);

// The part at the position; 0 beyond the end of the pattern.
wchar_t GetDatePartAt(const CString& pattern, long position);

// The date with the part moved by the step (+1 or -1): days in calendar arithmetic,
// months and years keeping the day of month, at midnight. A day that the new month does
// not have makes the value invalid. Any other part leaves the date as it is.
COleDateTime StepDatePart(const COleDateTime& date, wchar_t part, int step);

struct DateEntryHint
{
    BOOL bValid;
    CString tip;
};

// For a text that is a date: its short weekday and, for another day than today, the
// distance " [+n] "; when the text is not in the canonical form the canonical text
// stands between them. For any other text "Ungültiges Datum".
DateEntryHint DescribeDateEntry(const CString& text, const COleDateTime& today);

// The program clock's current date at midnight.
COleDateTime GetToday();

#pragma once
// Dates as the texts the program shows: the user locale's short date, the time of day,
// the locale's order of day, month and year as a pattern, weekday short names and the
// program's build date.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

// The text shown for a date that is not valid.
inline constexpr const wchar_t* InvalidDateText = L"ää.ää.ääää";

// The date part in the user locale's short date; InvalidDateText for an invalid date,
// the empty text for a null one.
CString FormatDate(const COleDateTime& date);
// FormatDate, a blank and the time "%H:%M:%S"; the time part of an invalid date reads
// "Invalid DateTime", that of a null date is empty.
CString FormatDateTime(const COleDateTime& date);
// The date in the locale's order with a two-digit year ("22.01.99", "1/22/99").
CString FormatDateShort(const COleDateTime& date);
// "So", "Mo" … "Sa" from the string table; the empty text for a date that is not valid.
CString GetWeekdayShortName(const COleDateTime& date);
// The user locale's short date with "%d" (or "%e" where days have no leading zero),
// "%m" and "%Y" (or "%y" for two-digit years) between its separators: "%d.%m.%Y".
// Kept until the locale facts in force change.
CString GetDateFormatPattern();
// The compiler's build date ("Dec 15 2026", "Mar  5 2026") as day, month number and
// year joined by points ("15.12.2026", "5.3.2026"). A first word that names no month
// stays as the middle part.
CString CompileDateToDateText(CString buildDate);

#pragma once
// Week numbers, month lengths and whole days, as the calendar and the date fields count them.

#include "platform/OleDateTime.h"

// The week number under the user locale's first day of the week and first-week rule
// (the week of 1 January, the first full week, or the first week of four days; the
// last with Monday first is ISO 8601). 0 for another rule or a date that is not valid.
int GetWeekOfYear(const COleDateTime& date);
// 28 to 31 for the months 1 to 12 (February of Gregorian leap years has 29); 0 otherwise.
int GetDaysInMonth(int year, int month);
// Cuts the date to its day at 00:00:00. An invalid date becomes 1999-01-01, valid;
// a null date becomes invalid.
void TruncateToDate(COleDateTime& date);

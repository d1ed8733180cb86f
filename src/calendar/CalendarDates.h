#pragma once
// The calendar view's date arithmetic on whole days, its month and weekday names in
// German and English, and its texts in the two languages. Every result date lies at
// 00:00:00; an invalid date stays invalid.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

// The program clock's date today (the same day as the date fields' GetToday).
COleDateTime GetCalendarToday();
COleDateTime DateOnly(const COleDateTime& date);
COleDateTime AddDays(const COleDateTime& date, int n);
// The program's month step (AddMonths: the day cut to the new month's length) at 00:00.
COleDateTime AddMonthsToDate(const COleDateTime& date, int n);
bool IsSameDay(const COleDateTime& first, const COleDateTime& second);

// Monday 0 .. Sunday 6; a date that cannot be split counts as Friday (4).
int GetWeekdayIndex(const COleDateTime& date);

// Months 1..12 and weekday indexes 0..6; any other number gives the empty text.
CString GetMonthName(int month);
CString GetMonthShortName(int month);
CString GetWeekdayName(int weekday);
CString GetWeekdayShortName(int weekday);

// The German text when the German texts are loaded, else the English one.
CString LangText(const CString& german, const CString& english);

// Line breaks and tabs become single blanks; blanks at both ends go.
CString SingleLine(const CString& text);

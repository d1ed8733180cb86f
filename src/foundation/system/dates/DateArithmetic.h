#pragma once
// Moving dates by whole months, and the order of two dates where one may be missing.

#include "platform/OleDateTime.h"

// The date n months later (earlier for a negative n), with its time of day; the day
// is cut to the length of the new month (01-31 plus one month is 02-28 or 02-29).
// A date that is not valid, or a result outside the years a date holds, is invalid.
COleDateTime AddMonths(const COleDateTime& date, int n);
// The date n months earlier, by the same rules.
COleDateTime SubtractMonths(const COleDateTime& date, int n);
// Day 1 of the month after the date's month at 00:00; invalid for a date that is not
// valid and after the last month a date can hold.
COleDateTime GetFirstOfNextMonth(const COleDateTime& date);
// Whether the first date lies strictly before the second. A missing first date counts
// as older than any date; a missing second date makes nothing older.
BOOL IsOlder(const COleDateTime& first, const COleDateTime& second);

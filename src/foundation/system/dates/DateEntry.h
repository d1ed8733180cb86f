#pragma once
// What the user types into a date field.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

// Anything ParseDate reads; else short digit forms in the locale's order of day and
// month ("15": the 15th of this month; "1503": 15 March of this year; "150323" and
// "15032023": 2023-03-15, two-digit years counted from 2000), at 00:00; else "+n" or
// "-n" days from now, with now's time of day. Invalid with day number 0 otherwise.
COleDateTime ParseDateEntry(CString text);

#pragma once
// The current local time of the program's clock as a date, in whole seconds.

#include "platform/OleDateTime.h"

// Invalid when the clock gives no real date.
COleDateTime CurrentClockDate();
// Today at midnight, as the date fields and the calendar both take it: the day a date
// field cuts an invalid date to (1 January 1999) when the clock gives no real date.
COleDateTime CurrentClockDay();

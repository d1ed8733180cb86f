#pragma once
// Stored and shown date texts read back into dates. A text that gives no date gives an
// invalid date whose day number tells why: 0 when the text is no date at all, -1.0
// when its numbers build none.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

// A date without time: read in the user locale, then in the German, American and
// British forms, then as year-month-day joined by "-" (2023-01-31), at 00:00.
COleDateTime ParseDate(CString text);
// A date with its time, read in the user locale only.
COleDateTime ParseDateTime(CString text);

#pragma once
// The current local time of the program's clock as a date, in whole seconds.

#include "platform/OleDateTime.h"

// Invalid when the clock gives no real date.
COleDateTime CurrentClockDate();

#pragma once
// Durations as the program's messages name them.

#include "platform/CString.h"

// Whole seconds, rounded to the nearest and at least one: "1 Sekunde", "120 Sekunden".
CString SecondsText(unsigned milliseconds);

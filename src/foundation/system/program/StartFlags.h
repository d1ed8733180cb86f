#pragma once
// The program-wide switches that the start-up sets from the command line once,
// before any stored file is read.

#include "platform/WinTypes.h"

// Set by the option "NOUPDATE": records keep the version they were read with as the
// version they write, so files shared with older installations stay readable.
extern BOOL NoUpdateMode;

// Reads the switches from the program's command line; nothing clears them later.
void InitStartFlags();

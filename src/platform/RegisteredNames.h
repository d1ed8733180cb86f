#pragma once
// Registered clipboard formats and window messages. Both draw from one table per
// process: a name gets the next number from 0xC000 on its first registration and the
// same number ever after; names are compared without regard to case. The clipboard is
// given the name, never the number, so other processes find the data by its name, and
// a program that registers its names in a fixed order gets the same numbers every run.

#include "platform/CString.h"

// 0 for the empty name and once every number up to 0xFFFF is taken. Safe from any thread.
UINT RegisterClipboardFormatW(LPCWSTR name);
UINT RegisterWindowMessageW(LPCWSTR name);

// The name as first registered; the empty text for a number that was not handed out.
CString GetRegisteredName(UINT number);

#pragma once
// The order of the calendar's project keys: plain comparison of UTF-16 code units, as the
// keys are stored and shown elsewhere. Text holds one 32-bit character per unit here, so
// characters beyond U+FFFF are compared as their surrogate pairs, which sort below U+E000.

#include "platform/CString.h"

#include <set>

bool IsBeforeInUtf16(const CString& first, const CString& second);

struct CalendarKeyLess
{
    bool operator()(const CString& first, const CString& second) const
    {
        return IsBeforeInUtf16(first, second);
    }
};

using CalendarKeySet = std::set<CString, CalendarKeyLess>;

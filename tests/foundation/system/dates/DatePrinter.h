#pragma once
// Lets GoogleTest show dates as their numbers and status in failure messages.

#include "platform/OleDateTime.h"

#include "../CStringPrinter.h"

inline void PrintTo(const COleDateTime& date, std::ostream* os)
{
    static const char* const statuses[] = {"valid", "invalid", "null"};
    *os << statuses[date.GetStatus() % 3] << " " << date.m_dt;
    if (date.GetStatus() == COleDateTime::valid)
        *os << " (" << ToUTF8(date.Format(L"%Y-%m-%d %H:%M:%S")) << ")";
}

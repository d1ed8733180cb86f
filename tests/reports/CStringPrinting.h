#pragma once
// Lets GoogleTest show texts in its failure messages instead of their bytes.

#include "platform/CString.h"

#include <ostream>

inline void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << ToUTF8(text) << '"';
}

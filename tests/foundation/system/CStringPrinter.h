#pragma once
// Lets GoogleTest show texts in failure messages instead of their bytes.

#include "platform/CString.h"

#include <gtest/gtest.h>

inline void PrintTo(const CString& text, std::ostream* os)
{
    *os << testing::PrintToString(text.str());
}

#pragma once
// Shows texts readably in failed expectations.

#include "platform/CString.h"

#include <ostream>

inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << ToUTF8(text) << '"';
}

#pragma once
// UTF-16LE units as the archive stores wide texts, converted straight between its buffer
// and CString, with the same results as ToUTF16 and FromUTF16.

#include "platform/CString.h"

#include <bit>
#include <cstring>

namespace archive_units
{
// One unit; the plain copy on little-endian machines lets the compiler move several
// units at once.
inline void PutUnit(BYTE* out, char16_t unit)
{
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(out, &unit, sizeof(unit));
    else
    {
        out[0] = static_cast<BYTE>(unit);
        out[1] = static_cast<BYTE>(unit >> 8);
    }
}

inline char16_t GetUnit(const BYTE* in)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        char16_t unit = 0;
        std::memcpy(&unit, in, sizeof(unit));
        return unit;
    }
    else
        return static_cast<char16_t>(in[0] | (in[1] << 8));
}

// Units into characters, one each; true when any of them is a surrogate.
inline bool GetUnits(wchar_t* out, const BYTE* in, size_t count)
{
    unsigned nSurrogates = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const char16_t unit = GetUnit(in + 2 * i);
        nSurrogates += static_cast<char16_t>(unit - 0xD800) < 0x800 ? 1 : 0;
        out[i] = static_cast<wchar_t>(unit);
    }
    return nSurrogates != 0;
}

inline bool IsSupplementary(wchar_t ch)
{
    const auto cp = static_cast<char32_t>(ch);
    return cp >= 0x10000 && cp <= 0x10FFFF;
}

// One character as one unit, or as a pair beyond U+FFFF; answers the end of what it wrote.
inline BYTE* PutCharacter(BYTE* out, wchar_t ch)
{
    auto cp = static_cast<char32_t>(ch);
    if (!IsSupplementary(ch))
    {
        PutUnit(out, static_cast<char16_t>(cp));
        return out + 2;
    }
    cp -= 0x10000;
    PutUnit(out, static_cast<char16_t>(0xD800 + (cp >> 10)));
    PutUnit(out + 2, static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    return out + 4;
}

// A text read one unit per character: a high and a low surrogate in a row become one
// character; a lone surrogate stays as it is.
void JoinSurrogatePairs(CString& str);
} // namespace archive_units

#pragma once
// UTF-16LE units as the archive stores wide texts, converted straight between its buffer
// and CString, with the same results as ToUTF16 and FromUTF16.

#include "platform/CString.h"

#include <bit>
#include <cstring>

namespace archive_units
{
// FF FEFF: the bytes before the length of a wide text, read and written as one
// little-endian word with the length as its last byte.
constexpr DWORD shortWidePrefix = 0xFFFEFF;

template <typename U> void PutLittleEndian(BYTE* out, U value)
{
    for (size_t i = 0; i < sizeof(U); ++i)
        out[i] = static_cast<BYTE>(value >> (8 * i));
}

// The four bytes before a wide text shorter than FF units.
inline void PutShortWidePrefix(BYTE* out, size_t nLength)
{
    PutLittleEndian(out, static_cast<DWORD>(shortWidePrefix | nLength << 24));
}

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

// Texts are converted in blocks of a fixed size, through copies on the stack, which the
// compiler turns into a few vector steps with no checks of overlap; the last block of a
// text overlaps the one before instead of ending in a loop over single characters. Each
// block answers its characters ORed together.
template <size_t N> char32_t PutUnitsBlock(BYTE* out, const wchar_t* in)
{
    wchar_t chars[N];
    BYTE bytes[2 * N];
    std::memcpy(chars, in, sizeof(chars));
    auto allBits = static_cast<char32_t>(0);
    for (size_t i = 0; i < N; ++i)
    {
        allBits |= static_cast<char32_t>(chars[i]);
        PutUnit(bytes + 2 * i, static_cast<char16_t>(chars[i]));
    }
    std::memcpy(out, bytes, sizeof(bytes));
    return allBits;
}

template <size_t N> char16_t GetUnitsBlock(wchar_t* out, const BYTE* in)
{
    BYTE bytes[2 * N];
    wchar_t chars[N];
    std::memcpy(bytes, in, sizeof(bytes));
    char16_t allBits = 0;
    for (size_t i = 0; i < N; ++i)
    {
        const char16_t unit = GetUnit(bytes + 2 * i);
        allBits |= unit;
        chars[i] = static_cast<wchar_t>(unit);
    }
    std::memcpy(out, chars, sizeof(chars));
    return allBits;
}

// Characters into units, one each; answers the characters ORed together, so that a
// result from 0x10000 on shows a character the units cannot hold.
inline char32_t PutUnits(BYTE* out, const wchar_t* in, size_t count)
{
    auto allBits = static_cast<char32_t>(0);
    if (count >= 8)
    {
        // Texts up to 16 characters, most of them, take two blocks with no loop.
        allBits = PutUnitsBlock<8>(out, in);
        for (size_t i = 8; i + 8 < count; i += 8)
            allBits |= PutUnitsBlock<8>(out + 2 * i, in + i);
        allBits |= PutUnitsBlock<8>(out + 2 * (count - 8), in + count - 8);
    }
    else if (count >= 4)
        allBits = PutUnitsBlock<4>(out, in) | PutUnitsBlock<4>(out + 2 * (count - 4), in + count - 4);
    else
    {
        for (size_t i = 0; i < count; ++i)
            allBits |= PutUnitsBlock<1>(out + 2 * i, in + i);
    }
    return allBits;
}

// Units into characters, one each. False when none of them can be a surrogate; true
// when one may be (a unit from D800 on), and the text needs JoinSurrogatePairs.
inline bool GetUnits(wchar_t* out, const BYTE* in, size_t count)
{
    char16_t allBits = 0;
    if (count >= 8)
    {
        allBits = GetUnitsBlock<8>(out, in);
        for (size_t i = 8; i + 8 < count; i += 8)
            allBits |= GetUnitsBlock<8>(out + i, in + 2 * i);
        allBits |= GetUnitsBlock<8>(out + count - 8, in + 2 * (count - 8));
    }
    else if (count >= 4)
        allBits = GetUnitsBlock<4>(out, in) | GetUnitsBlock<4>(out + count - 4, in + 2 * (count - 4));
    else
    {
        for (size_t i = 0; i < count; ++i)
            allBits |= GetUnitsBlock<1>(out + i, in + 2 * i);
    }
    return allBits >= 0xD800;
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

#pragma once
// UTF-16LE units as the archive stores wide texts, converted straight between its buffer
// and CString, with the same results as ToUTF16 and FromUTF16.

#include "platform/CString.h"

#include <bit>
#include <cstdint>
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
    const auto prefix = static_cast<DWORD>(shortWidePrefix | nLength << 24);
    // One store: written byte by byte, the compiler keeps some of the bytes apart.
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(out, &prefix, sizeof(prefix));
    else
        PutLittleEndian(out, prefix);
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

// An integer as the archive stores it, little-endian.
template <typename U> U GetLittleEndian(const BYTE* in)
{
    U value = 0;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&value, in, sizeof(U));
    else
        for (size_t i = 0; i < sizeof(U); ++i)
            value |= static_cast<U>(static_cast<U>(in[i]) << (8 * i));
    return value;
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

// Where characters are not 4-byte little-endian words, the load side converts in blocks
// of a fixed size, through copies on the stack, which the compiler turns into a few
// vector steps with no checks of overlap; the last block of a text overlaps the one
// before instead of ending in a loop over single characters. Each block answers its
// units ORed together.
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

// On a little-endian machine with 4-byte characters the units are the low halves of the
// characters in order: texts from four characters on go through vector registers, eight
// or four characters at a time, the units picked out with one shuffle; the last block
// overlaps the one before instead of ending in a loop over single characters. Written
// as a plain loop, the compiler vectorises it only in some surroundings and elsewhere
// writes the units one by one to the stack and reads them back at once as one word,
// which stalls the processor on every text.
constexpr bool unitsByVector = std::endian::native == std::endian::little && sizeof(wchar_t) == 4;
using CharVector = std::uint32_t __attribute__((vector_size(16)));
using UnitVector = std::uint16_t __attribute__((vector_size(16)));
using HalfUnitVector = std::uint16_t __attribute__((vector_size(8)));
using HalvesVector = std::uint64_t __attribute__((vector_size(16)));

inline CharVector LoadChars(const wchar_t* in)
{
    CharVector chars;
    std::memcpy(&chars, in, sizeof(chars));
    return chars;
}

// Both answer the characters ORed together lane by lane.
inline CharVector PutEightUnits(BYTE* out, const wchar_t* in)
{
    const CharVector low = LoadChars(in);
    const CharVector high = LoadChars(in + 4);
    const UnitVector units = __builtin_shufflevector(std::bit_cast<UnitVector>(low), std::bit_cast<UnitVector>(high),
                                                     0, 2, 4, 6, 8, 10, 12, 14);
    std::memcpy(out, &units, sizeof(units));
    return low | high;
}

inline CharVector PutFourUnits(BYTE* out, const wchar_t* in)
{
    const CharVector chars = LoadChars(in);
    const UnitVector halves = std::bit_cast<UnitVector>(chars);
    const HalfUnitVector units = __builtin_shufflevector(halves, halves, 0, 2, 4, 6);
    std::memcpy(out, &units, sizeof(units));
    return chars;
}

inline bool AnyBeyondUnits(CharVector allBits)
{
    const HalvesVector high = std::bit_cast<HalvesVector>(allBits >> 16);
    return (high[0] | high[1]) != 0;
}

// Characters into units, one each. True when a character lies from U+10000 on, where
// one unit cannot hold it: what was written is then not the text.
inline bool PutUnits(BYTE* out, const wchar_t* in, size_t count)
{
    if constexpr (unitsByVector)
    {
        if (count >= 8)
        {
            // Texts up to 16 characters, most of them, take two blocks with no loop.
            CharVector allBits = PutEightUnits(out, in);
            for (size_t i = 8; i + 8 < count; i += 8)
                allBits |= PutEightUnits(out + 2 * i, in + i);
            allBits |= PutEightUnits(out + 2 * (count - 8), in + count - 8);
            return AnyBeyondUnits(allBits);
        }
        if (count >= 4)
            return AnyBeyondUnits(PutFourUnits(out, in) | PutFourUnits(out + 2 * (count - 4), in + count - 4));
    }
    auto allBits = static_cast<char32_t>(0);
    for (size_t i = 0; i < count; ++i)
    {
        allBits |= static_cast<char32_t>(in[i]);
        PutUnit(out + 2 * i, static_cast<char16_t>(in[i]));
    }
    return allBits >= 0x10000;
}

// The load side, on such a machine: eight or four units widened into characters four
// at a time, the units ORed together lane by lane for the check of surrogates. (A shuffle
// against zeros would say the same, but the compiler builds it lane by lane.)
inline UnitVector GetEightUnits(wchar_t* out, const BYTE* in)
{
    UnitVector units;
    std::memcpy(&units, in, sizeof(units));
    const HalfUnitVector low = __builtin_shufflevector(units, units, 0, 1, 2, 3);
    const HalfUnitVector high = __builtin_shufflevector(units, units, 4, 5, 6, 7);
    const CharVector lowChars = __builtin_convertvector(low, CharVector);
    const CharVector highChars = __builtin_convertvector(high, CharVector);
    std::memcpy(out, &lowChars, sizeof(lowChars));
    std::memcpy(out + 4, &highChars, sizeof(highChars));
    return units;
}

inline HalfUnitVector GetFourUnits(wchar_t* out, const BYTE* in)
{
    HalfUnitVector units;
    std::memcpy(&units, in, sizeof(units));
    const CharVector chars = __builtin_convertvector(units, CharVector);
    std::memcpy(out, &chars, sizeof(chars));
    return units;
}

inline char16_t OrOfLanes(UnitVector lanes)
{
    const HalvesVector halves = std::bit_cast<HalvesVector>(lanes);
    std::uint64_t bits = halves[0] | halves[1];
    bits |= bits >> 32;
    bits |= bits >> 16;
    return static_cast<char16_t>(bits);
}

inline char16_t OrOfLanes(HalfUnitVector lanes)
{
    auto bits = std::bit_cast<std::uint64_t>(lanes);
    bits |= bits >> 32;
    bits |= bits >> 16;
    return static_cast<char16_t>(bits);
}

// Units into characters, one each. False when none of them can be a surrogate; true
// when one may be (a unit from D800 on), and the text needs JoinSurrogatePairs.
inline bool GetUnits(wchar_t* out, const BYTE* in, size_t count)
{
    char16_t allBits = 0;
    if constexpr (unitsByVector)
    {
        if (count >= 8)
        {
            // Texts up to 16 characters, most of them, take two blocks with no loop.
            UnitVector lanes = GetEightUnits(out, in);
            for (size_t i = 8; i + 8 < count; i += 8)
                lanes |= GetEightUnits(out + i, in + 2 * i);
            lanes |= GetEightUnits(out + count - 8, in + 2 * (count - 8));
            return OrOfLanes(lanes) >= 0xD800;
        }
        if (count >= 4)
            return OrOfLanes(GetFourUnits(out, in) | GetFourUnits(out + count - 4, in + 2 * (count - 4))) >= 0xD800;
    }
    else if (count >= 8)
    {
        allBits = GetUnitsBlock<8>(out, in);
        for (size_t i = 8; i + 8 < count; i += 8)
            allBits |= GetUnitsBlock<8>(out + i, in + 2 * i);
        allBits |= GetUnitsBlock<8>(out + count - 8, in + 2 * (count - 8));
        return allBits >= 0xD800;
    }
    else if (count >= 4)
        return (GetUnitsBlock<4>(out, in) | GetUnitsBlock<4>(out + count - 4, in + 2 * (count - 4))) >= 0xD800;
    for (size_t i = 0; i < count; ++i)
        allBits |= GetUnitsBlock<1>(out + i, in + 2 * i);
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

#include "foundation/text/casing/CaseConversion.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace
{
// "C.UTF-8" ships with libc on every Debian system and carries the Unicode simple
// case mapping, so the mapping never depends on which locales the user installed.
locale_t CaseLocale()
{
    static const locale_t locale = []
    {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return l != static_cast<locale_t>(nullptr) ? l : duplocale(LC_GLOBAL_LOCALE);
    }();
    return locale;
}

// The first 256 characters, which make nearly all of a German text, mapped once, so that
// searching a long text asks the library only for the rare characters beyond them.
using LatinTable = std::array<wchar_t, 256>;

const LatinTable& LatinUpper()
{
    static const LatinTable table = []
    {
        LatinTable t{};
        for (size_t c = 0; c < t.size(); ++c)
            t[c] = static_cast<wchar_t>(towupper_l(static_cast<wint_t>(c), CaseLocale()));
        return t;
    }();
    return table;
}

inline wchar_t UpperCaseWith(const LatinTable& latin, wchar_t ch)
{
    const auto code = static_cast<std::uint32_t>(ch);
    return code < latin.size() ? latin[code]
                               : static_cast<wchar_t>(towupper_l(static_cast<wint_t>(ch), CaseLocale()));
}

// Every Unicode scalar value that ToUpper changes, paired with what it becomes, in the
// order of what they become: the mapping read backwards, made once on first use.
using UpperAndCharacter = std::pair<wchar_t, wchar_t>;

const std::vector<UpperAndCharacter>& ChangedByToUpper()
{
    static const std::vector<UpperAndCharacter> pairs = []
    {
        const LatinTable& latin = LatinUpper();
        std::vector<UpperAndCharacter> changed;
        for (wchar_t c = 0; c <= 0x10FFFF; ++c)
        {
            if (c == 0xD800)
                c = 0xE000;
            if (const wchar_t upper = UpperCaseWith(latin, c); upper != c)
                changed.emplace_back(upper, c);
        }
        std::sort(changed.begin(), changed.end());
        return changed;
    }();
    return pairs;
}

template <typename Map> void MapEachCharacter(CString& text, Map map)
{
    const int length = text.GetLength();
    wchar_t* chars = text.GetBuffer();
    for (int i = 0; i < length; ++i)
        chars[i] = map(chars[i]);
    text.ReleaseBuffer(length);
}
} // namespace

void ToUpper(CString& text)
{
    const LatinTable& latin = LatinUpper();
    MapEachCharacter(text, [&latin](wchar_t c) { return UpperCaseWith(latin, c); });
}

void ToLower(CString& text)
{
    const locale_t locale = CaseLocale();
    MapEachCharacter(text, [locale](wchar_t c)
                     { return static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), locale)); });
}

CString LowString(CString text)
{
    ToLower(text);
    return text;
}

std::vector<wchar_t> CharactersUpperCasedTo(wchar_t upper)
{
    std::vector<wchar_t> characters;
    if (UpperCaseWith(LatinUpper(), upper) == upper)
        characters.push_back(upper);
    const std::vector<UpperAndCharacter>& changed = ChangedByToUpper();
    for (auto it = std::lower_bound(changed.begin(), changed.end(), UpperAndCharacter(upper, 0));
         it != changed.end() && it->first == upper; ++it)
        characters.push_back(it->second);
    return characters;
}

bool UpperCasedContains(const wchar_t* text, size_t length, const wchar_t* part, size_t partLength)
{
    if (partLength == 0)
        return true;
    if (partLength > length)
        return false;
    // Horspool: the upper-cased character under the last place of the window says how
    // far the window may move. Characters that share their low byte share a slot, which
    // keeps the smallest of their moves, so no place where the part begins is skipped.
    std::array<std::uint32_t, 256> move;
    const size_t last = partLength - 1;
    move.fill(static_cast<std::uint32_t>(partLength));
    for (size_t j = 0; j < last; ++j)
        move[static_cast<std::uint32_t>(part[j]) & 0xFF] = static_cast<std::uint32_t>(last - j);
    const LatinTable& latin = LatinUpper();
    const wchar_t lastChar = part[last];
    for (size_t end = last; end < length;)
    {
        const wchar_t ch = UpperCaseWith(latin, text[end]);
        if (ch == lastChar)
        {
            const wchar_t* start = text + (end - last);
            size_t j = 0;
            while (j < last && UpperCaseWith(latin, start[j]) == part[j])
                ++j;
            if (j == last)
                return true;
        }
        end += move[static_cast<std::uint32_t>(ch) & 0xFF];
    }
    return false;
}

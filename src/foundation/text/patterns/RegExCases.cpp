/*
 * Holds constant sample texts, patterns and expected results and hands them out as spans, so tests
 * can loop over them without copying.
 */
#include "foundation/text/patterns/RegExCases.h"

namespace
{
// Needs static storage, because the find case keeps only a span of it.
constexpr const wchar_t* kNamePairs[] = {L"Max Mustermann", L"Erika Musterfrau"};

constexpr RegExFindCase kFindCases[] = {
    {L"Max Mustermann, Erika Musterfrau, 3rd place", L"\\b([A-Z]\\w+ [A-Z]\\w+)\\b", kNamePairs},
};

constexpr RegExMatchCase kMatchCases[] = {
    {L"123", L"(\\+|-)?[\\d]+"},
};

// The lazy "*?" still takes whole surnames, because the closing \b is met only at a word's end.
constexpr RegExFormatCase kRebuildCases[] = {
    {L"John Smith, Jane Doe, Max Mustermann", L"\\b([A-Z][a-z]*? [A-Z][a-z]*?)\\b", L"$1|",
     L"John Smith|Jane Doe|Max Mustermann|"},
};

constexpr RegExFormatCase kReplaceCases[] = {
    {L"there is a subsequence in the string and a extra subsequence\n", L"\\b(sub)([^ ]*)", L"sub-$2",
     L"there is a sub-sequence in the string and a extra sub-sequence\n"},
};
} // namespace

std::span<const RegExFindCase> RegExFindCases()
{
    return kFindCases;
}

std::span<const RegExMatchCase> RegExMatchCases()
{
    return kMatchCases;
}

std::span<const RegExFormatCase> RegExRebuildCases()
{
    return kRebuildCases;
}

std::span<const RegExFormatCase> RegExReplaceCases()
{
    return kReplaceCases;
}

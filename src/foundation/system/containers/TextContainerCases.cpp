/*
 * Holds the fixed inputs and expected results for the index, dictionary and unique-text tests. The
 * expected values refer to positions in other tables here, so a changed person or text needs its
 * dependent rows changed too.
 */
#include "foundation/system/containers/TextContainerCases.h"

namespace
{
const IndexPerson kPeople[] = {
    {L"Anna", L"Müller"}, {L"Bernd", L"Tauber"}, {L"Clara", L"Böll"},
    {L"Dieter", L"Ott"},  {L"Eva", L"Böhm"},     {L"Frank", L"Zander"},
};
// Gives Böhm, Böll, Müller, Ott, Tauber, Zander: position 4 of kPeople comes first because "Böh"
// sorts before "Böl".
const int kSortedOrder[] = {4, 2, 0, 3, 1, 5};

// first and last are positions in the sorted index, not in kPeople: "B" covers Böhm at 0 and Böll
// at 1.
const IndexFindCase kFind[] = {
    {L"T", 30, 4, 4, 0}, // a blank sorts before every letter
    {L"Z", 0, 5, 5, 1},
    {L"B", 0, 0, 1, 1},
    {L"A", 0, 0, 0, 0},
};

const TextPair kEntries[] = {{L"ABC", L"Text für ABC"}, {L"DEF", L"Text für DEF"}};
const TextPair kTranslations[] = {{L"ABC", L"Text für ABC"}, {L"  ABC", L"  Text für ABC"}};

const wchar_t* const kAdditions[] = {L"Apple", L"Banana", L"Cherry", L"Apple"};
const wchar_t* const kMembers[] = {L"Apple", L"Banana", L"Cherry"};
} // namespace

std::span<const IndexPerson> IndexPeople()
{
    return kPeople;
}
std::span<const int> IndexPeopleSortedOrder()
{
    return kSortedOrder;
}
std::span<const IndexFindCase> IndexFindCases()
{
    return kFind;
}
std::span<const TextPair> DictionaryEntries()
{
    return kEntries;
}
std::span<const TextPair> DictionaryTranslations()
{
    return kTranslations;
}
std::span<const wchar_t* const> UniqueStrAdditions()
{
    return kAdditions;
}
std::span<const wchar_t* const> UniqueStrMembers()
{
    return kMembers;
}
const wchar_t* UniqueStrStranger()
{
    return L"Durian";
}

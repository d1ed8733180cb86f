#pragma once
// The cases of the key index, the dictionary and the unique-text set, shared by the
// built-in self-tests and the unit tests.

#include <span>

struct IndexPerson
{
    const wchar_t* firstName;
    const wchar_t* surname;
};

// Six people in the order they are added: the surnames begin with M, T, "Böl", O, "Böh", Z.
std::span<const IndexPerson> IndexPeople();
// Positions in IndexPeople() in the order the index must hold them.
std::span<const int> IndexPeopleSortedOrder();

struct IndexFindCase
{
    const wchar_t* key;
    int width; // the key is widened to this many characters as the callers build keys; 0: as given
    int first;
    int last;
    int match;
};

std::span<const IndexFindCase> IndexFindCases();

struct TextPair
{
    const wchar_t* first;
    const wchar_t* second;
};

// Key and text of each dictionary entry.
std::span<const TextPair> DictionaryEntries();
// A text and its translation.
std::span<const TextPair> DictionaryTranslations();

// The texts added to the set, one of them twice.
std::span<const wchar_t* const> UniqueStrAdditions();
// What the set then holds, in order.
std::span<const wchar_t* const> UniqueStrMembers();
// A text that is not a member.
const wchar_t* UniqueStrStranger();

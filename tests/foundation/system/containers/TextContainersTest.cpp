/*
 * Tests the sorted index with its prefix search, the dictionary and the set of unique strings,
 * partly with case tables that the self tests share. The index keeps keys and object pointers in
 * two parallel arrays and owns none of the objects here, so the tests hold them in People or on
 * the stack. Search results are checked as first position, last position and a match flag, once
 * against fixed numbers and once against a plain walk over the keys. Wide texts go through ToUTF8
 * so that failure messages stay readable.
 */
#include "../CStringPrinter.h"

#include "foundation/system/containers/Dictionary.h"
#include "foundation/system/containers/IndexArray.h"
#include "foundation/system/containers/IndexArrayTestObject.h"
#include "foundation/system/containers/TextContainerCases.h"
#include "foundation/system/containers/TextContainerSelfTests.h"
#include "foundation/system/containers/UniqueStr.h"
#include "foundation/text/html/IdentifierTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Owns one object for each table row, in table order, so that a position in owned can serve as the
// expected answer.
struct People
{
    People()
    {
        for (const IndexPerson& person : IndexPeople())
            owned.push_back(std::make_unique<CIndexArrayTestObject>(person.firstName, person.surname));
    }
    std::vector<std::unique_ptr<CIndexArrayTestObject>> owned;
};
} // namespace

TEST(CIndexArray, KeepsTheEntriesInKeyOrder)
{
    People people;
    CIndexArray<CIndexArrayTestObject> index;
    for (const auto& person : people.owned)
        index.AddSorted(person->GetKey(), person.get());
    // Position i of the index must hold the person with number order[i] in the table.
    const std::span<const int> order = IndexPeopleSortedOrder();
    // Asserted, not just expected, because the loop below reads by position and must not run past
    // either array.
    ASSERT_EQ(index.GetSize(), static_cast<INT_PTR>(order.size()));
    ASSERT_EQ(index.GetKeys().GetSize(), index.GetSize());
    for (size_t i = 0; i < order.size(); ++i)
    {
        const CIndexArrayTestObject* expected = people.owned[static_cast<size_t>(order[i])].get();
        EXPECT_EQ(index.GetAt(static_cast<INT_PTR>(i)), expected) << i;
        EXPECT_EQ(index.GetKeys().GetAt(static_cast<INT_PTR>(i)), expected->GetKey()) << i;
    }
    // Both surnames agree up to the ö, so h before l decides.
    EXPECT_EQ(index.GetAt(0)->GetSurname(), CString(L"Böhm"));
    EXPECT_EQ(index.GetAt(1)->GetSurname(), CString(L"Böll"));
}

TEST(CIndexArray, FindAnswersFirstLastAndMatch)
{
    People people;
    CIndexArray<CIndexArrayTestObject> index;
    for (const auto& person : people.owned)
        index.AddSorted(person->GetKey(), person.get());
    for (const IndexFindCase& c : IndexFindCases())
    {
        // A width above 0 sends the key through BezeichnerStrLen first; with 0 the text is
        // searched as it stands.
        const CString key = c.width > 0 ? BezeichnerStrLen(c.key, c.width) : CString(c.key);
        const CIndexResult result = index.Find(key);
        EXPECT_EQ(result.GetFirst(), c.first) << ToUTF8(key);
        EXPECT_EQ(result.GetLast(), c.last) << ToUTF8(key);
        EXPECT_EQ(result.GetMatch(), c.match) << ToUTF8(key);
    }
    // A full key finds exactly its entry; a key above all ends at the last position.
    const CIndexResult exact = index.Find(people.owned[0]->GetKey());
    EXPECT_EQ(exact.GetMatch(), 1);
    EXPECT_EQ(exact.GetFirst(), 2);
    EXPECT_EQ(exact.GetLast(), 2);
    const CIndexResult above = index.Find(L"ZZZ");
    EXPECT_EQ(above.GetMatch(), 0);
    EXPECT_EQ(above.GetFirst(), 5);
    EXPECT_EQ(above.GetLast(), 5);
}

// Without entries the first position is -1 and the last is 0, so the positions mean nothing until
// GetMatch has been checked.
TEST(CIndexArray, EmptyIndexFindsNothing)
{
    const CIndexArray<CIndexArrayTestObject> index;
    const CIndexResult result = index.Find(L"A");
    EXPECT_EQ(result.GetMatch(), 0);
    EXPECT_EQ(result.GetLast(), 0);
    EXPECT_EQ(result.GetFirst(), -1);
}

TEST(CIndexArray, NewEqualKeyGoesBeforeTheOldOnesAndNullIsRefused)
{
    CIndexArrayTestObject older(L"A", L"Gleich");
    CIndexArrayTestObject newer(L"A", L"Gleich");
    CIndexArrayTestObject other(L"B", L"Anders");
    CIndexArray<CIndexArrayTestObject> index;
    // The key is passed separately and need not be the one the object would give itself, so the
    // tests can force equal keys.
    index.AddSorted(L"K", &older);
    index.AddSorted(L"A", &other);
    index.AddSorted(L"K", &newer);
    // A refused null must leave both arrays alone; a key without its object would shift the later
    // pairs against each other.
    index.AddSorted(L"K", nullptr);
    ASSERT_EQ(index.GetSize(), 3);
    ASSERT_EQ(index.GetKeys().GetSize(), 3);
    EXPECT_EQ(index.GetAt(0), &other);
    EXPECT_EQ(index.GetAt(1), &newer);
    EXPECT_EQ(index.GetAt(2), &older);
    // The two entries with key K stand at 1 and 2, the newer one first, and the search returns
    // both as one run.
    const CIndexResult run = index.Find(L"K");
    EXPECT_EQ(run.GetFirst(), 1);
    EXPECT_EQ(run.GetLast(), 2);
    EXPECT_EQ(run.GetMatch(), 1);
}

// B is 66, b is 98 and Ä is 196, which fixes the order. Searching for a finds nothing although the
// neighbouring b is there, since no key begins with it.
TEST(CIndexArray, KeysCompareByCharacterCodes)
{
    CIndexArrayTestObject a;
    CIndexArrayTestObject b;
    CIndexArrayTestObject c;
    CIndexArray<CIndexArrayTestObject> index;
    index.AddSorted(L"b", &a);
    index.AddSorted(L"B", &b);
    index.AddSorted(L"Ä", &c);
    EXPECT_EQ(index.GetKeys().GetAt(0), CString(L"B"));
    EXPECT_EQ(index.GetKeys().GetAt(1), CString(L"b"));
    EXPECT_EQ(index.GetKeys().GetAt(2), CString(L"Ä"));
    EXPECT_EQ(index.Find(L"a").GetMatch(), 0);
}

// The search halves its way to the run of keys that begin with the sought text; every
// sought text up to three letters over keys with runs of every length, duplicates, keys
// that are prefixes of others and the empty key answers what a walk over all keys finds.
TEST(CIndexArray, FindAgreesWithAWalkOverAllKeys)
{
    std::vector<CString> texts = {L""};
    // Each round appends the three letters to the texts of the previous length, giving 1 + 3 + 9 +
    // 27 = 40 texts.
    for (size_t begin = 0, length = 1; length <= 3; ++length)
    {
        // Fixed before the loop, because the loop itself makes texts grow and would otherwise
        // never reach its end.
        const size_t end = texts.size();
        for (size_t i = begin; i < end; ++i)
            for (const wchar_t* letter : {L"A", L"B", L"C"})
                texts.push_back(texts[i] + letter);
        begin = end;
    }
    CIndexArrayTestObject entry;
    CIndexArray<CIndexArrayTestObject> index;
    for (size_t i = 0; i < texts.size(); ++i)
        // Every fifth text is left out, every seventh comes twice.
        if (i % 5 != 1)
            for (size_t copy = 0; copy < (i % 7 == 0 ? 2u : 1u); ++copy)
                index.AddSorted(texts[(i * 11) % texts.size()], &entry);
    const CStringArray& keys = index.GetKeys();
    const INT_PTR count = keys.GetSize();
    for (const CString& sought : texts)
    {
        // The walk stops at the last key even if that key is still below the sought text, because
        // the search also answers the last position then. For "A", which is not a key itself, the
        // two empty keys come first, so the run goes from 2 to 10.
        INT_PTR first = 0;
        while (first < count - 1 && keys.GetAt(first).str() < sought.str())
            ++first;
        const bool match = keys.GetAt(first).str().starts_with(sought.str());
        // Without a match the last position equals the first. An empty sought text begins every
        // key, so its run spans the whole index.
        INT_PTR last = first;
        while (match && last + 1 < count && keys.GetAt(last + 1).str().starts_with(sought.str()))
            ++last;
        const CIndexResult result = index.Find(sought);
        EXPECT_EQ(result.GetFirst(), first) << ToUTF8(sought);
        EXPECT_EQ(result.GetLast(), last) << ToUTF8(sought);
        EXPECT_EQ(result.GetMatch(), match ? 1 : 0) << ToUTF8(sought);
    }
}

TEST(CIndexResult, CopiesAllThreeValues)
{
    // The constructor takes the match first, then the last position and only then the first.
    CIndexResult result(1, 4, 2);
    CIndexResult copy(result);
    EXPECT_EQ(copy.GetMatch(), 1);
    EXPECT_EQ(copy.GetLast(), 4);
    EXPECT_EQ(copy.GetFirst(), 2);
    // Changing the copy before assigning it back shows that the assignment carries the new value
    // over.
    copy.SetMatch(0);
    result = copy;
    EXPECT_EQ(result.GetMatch(), 0);
}

TEST(IndexArraySelfTest, StoresItsFailureTexts)
{
    struct Row
    {
        IndexFindCase wrong;
        const wchar_t* failureText;
    };
    // Each row holds a wrong expectation that trips a different check, so each failure text is
    // reached once.
    const Row rows[] = {
        {{L"Z", 0, 4, 5, 1}, L"Find gescheitert"},
        {{L"B", 0, 0, 0, 1}, L"Find.Count gescheitert"},
        {{L"A", 0, 0, 0, 1}, L"Find.Match gescheitert"},
    };
    for (const Row& row : rows)
    {
        // A new object for each row, so that a text stored by one failure cannot pass for the
        // next.
        CTest_IndexArray test;
        EXPECT_FALSE(test.CheckFindCases({&row.wrong, 1}));
        EXPECT_EQ(test.GetErrorText(), CString(row.failureText));
    }
    CTest_IndexArray test;
    EXPECT_TRUE(test.Test());
    EXPECT_TRUE(test.GetErrorText().IsEmpty());
}

TEST(CDictionary, TranslatesBareAndPaddedKeys)
{
    CDictionary dictionary;
    for (const TextPair& entry : DictionaryEntries())
    {
        // Add takes its arguments by reference and trims them in place, so it needs variables and
        // not literals.
        CString key = entry.first;
        CString text = entry.second;
        dictionary.Add(key, text);
    }
    for (const TextPair& translation : DictionaryTranslations())
        EXPECT_EQ(dictionary.Translate(translation.first), CString(translation.second));
    // The padding is cut off for the lookup and put back around the translation. An unknown key
    // comes back unchanged, padding included.
    EXPECT_EQ(dictionary.Translate(L"\tDEF \n"), CString(L"\tText für DEF \n"));
    EXPECT_EQ(dictionary.Translate(L" GHI "), CString(L" GHI "));
    EXPECT_EQ(dictionary.Translate(L"ABC ABC"), CString(L"ABC ABC")); // the whole trimmed text is the key
}

TEST(CDictionary, AddTrimsInPlaceAndKeepsTheFirstText)
{
    CDictionary dictionary;
    CString key = L"  ABC\t";
    CString text = L" erster ";
    dictionary.Add(key, text);
    EXPECT_EQ(key, CString(L"ABC"));
    EXPECT_EQ(text, CString(L"erster"));
    CString again = L"ABC";
    CString second = L"zweiter";
    // A second Add under the same key is ignored, so the first text stays and the key is listed
    // once.
    dictionary.Add(again, second);
    EXPECT_EQ(dictionary.Translate(L"ABC"), CString(L"erster"));
    CStringArray keys;
    dictionary.GetKeys(keys);
    ASSERT_EQ(keys.GetSize(), 1);
    EXPECT_EQ(keys.GetAt(0), CString(L"ABC"));
}

TEST(CDictionary, RemoveByKeyAndByItem)
{
    CDictionary dictionary;
    for (const wchar_t* name : {L"A", L"B", L"C"})
    {
        CString key = name;
        CString text = CString(L"Text ") + name;
        dictionary.Add(key, text);
    }
    CDictionaryItem* pB = nullptr;
    // Only the visit hands out the item pointers, which RemoveItem needs.
    dictionary.ForEach(
        [&](CDictionaryItem* pItem, const CString& key)
        {
            EXPECT_EQ(pItem->GetKey(), key);
            if (key == L"B")
                pB = pItem;
        });
    ASSERT_NE(pB, nullptr);

    EXPECT_FALSE(dictionary.Remove(L" A", TRUE)); // the key is not trimmed
    EXPECT_TRUE(dictionary.Remove(L"A", TRUE));
    EXPECT_EQ(dictionary.Translate(L"A"), CString(L"A"));

    const std::unique_ptr<CDictionaryItem> taken(pB); // RemoveItem hands it back
    EXPECT_TRUE(dictionary.RemoveItem(pB));
    // The item is no longer in the dictionary, so the second call answers false. The pointer is
    // still valid because taken holds it until the end of the test.
    EXPECT_FALSE(dictionary.RemoveItem(pB));
    EXPECT_FALSE(dictionary.RemoveItem(nullptr));
    EXPECT_EQ(dictionary.Translate(L"B"), CString(L"B"));
    EXPECT_EQ(dictionary.Translate(L"C"), CString(L"Text C"));

    CStringArray keys;
    dictionary.GetKeys(keys);
    ASSERT_EQ(keys.GetSize(), 1);
    EXPECT_EQ(keys.GetAt(0), CString(L"C"));
}

// Repeated additions neither move a member nor raise the count, so position 2 is the third
// distinct text.
TEST(CUniqueStr, KeepsTheOrderOfFirstAddition)
{
    CUniqueStr set;
    for (const wchar_t* text : UniqueStrAdditions())
        set.Add(text);
    const std::span<const wchar_t* const> members = UniqueStrMembers();
    ASSERT_EQ(set.GetCount(), static_cast<INT_PTR>(members.size()));
    std::vector<CString> visited;
    set.ForEach([&](const CString& text) { visited.push_back(text); });
    EXPECT_EQ(visited, (std::vector<CString>{L"Apple", L"Banana", L"Cherry"}));
    for (const wchar_t* member : members)
        EXPECT_TRUE(set.Contains(member)) << ToUTF8(member);
    EXPECT_FALSE(set.Contains(UniqueStrStranger()));
    EXPECT_EQ(set.GetAt(2), CString(L"Cherry"));
}

TEST(CUniqueStr, CaseMakesDifferentMembers)
{
    CUniqueStr set;
    set.Add(L"Apple");
    set.Add(L"apple");
    set.Add(L"APPLE");
    // The fourth addition repeats the first exactly and is the only one dropped.
    set.Add(L"Apple");
    EXPECT_EQ(set.GetCount(), 3);
    EXPECT_FALSE(set.Contains(L"aPPLE"));
}

TEST(TextContainerSelfTests, AllThreeAnswerTrue)
{
    EXPECT_TRUE(CTest_IndexArray().Test());
    EXPECT_TRUE(CTest_Dictionary().Test());
    EXPECT_TRUE(CTest_UniqueStr().Test());
}

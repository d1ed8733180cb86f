/*
 * Fills each text container from the shared case tables and compares its answers with the expected
 * ones. The index test runs in two stages: first the sorted order, element by element, then the
 * searches through CheckFindCases, which builds its own fixture and so can also be called alone.
 * The dictionary and set tests only report FALSE, while the index test stores a text naming the
 * check that failed.
 */
#include "foundation/system/containers/TextContainerSelfTests.h"

#include "foundation/system/containers/Dictionary.h"
#include "foundation/system/containers/IndexArray.h"
#include "foundation/system/containers/IndexArrayTestObject.h"
#include "foundation/system/containers/UniqueStr.h"
#include "foundation/text/html/IdentifierTexts.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The index over the six people; the people live as long as the fixture.
struct IndexFixture
{
    IndexFixture()
    {
        for (const IndexPerson& person : IndexPeople())
        {
            people.push_back(std::make_unique<CIndexArrayTestObject>(person.firstName, person.surname));
            // The index receives a bare pointer; it stays valid when the vector grows, because
            // only the unique_ptr moves, not the person.
            index.AddSorted(people.back()->GetKey(), people.back().get());
        }
    }

    // Declared before the index, so the people are destroyed after it.
    std::vector<std::unique_ptr<CIndexArrayTestObject>> people;
    CIndexArray<CIndexArrayTestObject> index;
};
} // namespace

BOOL CTest_IndexArray::Test()
{
    IndexFixture fixture;
    const std::span<const int> order = IndexPeopleSortedOrder();
    if (fixture.index.GetSize() != static_cast<INT_PTR>(order.size()))
    {
        SetErrorText(L"Sorierung falsch");
        return FALSE;
    }
    for (size_t i = 0; i < order.size(); ++i)
    {
        // Compares addresses, not names: position 0 of the index must hold the very object added
        // fifth, people[4].
        if (fixture.index.GetAt(static_cast<INT_PTR>(i)) !=
            fixture.people[static_cast<size_t>(order[i])].get())
        {
            SetErrorText(L"Sorierung falsch");
            return FALSE;
        }
    }
    return CheckFindCases(IndexFindCases());
}

BOOL CTest_IndexArray::CheckFindCases(std::span<const IndexFindCase> cases)
{
    IndexFixture fixture;
    for (const IndexFindCase& c : cases)
    {
        // A width above 0 pads the key: "T" at width 30 must stop before Tauber without matching,
        // which the bare letter would not test.
        const CString key = c.width > 0 ? BezeichnerStrLen(c.key, c.width) : CString(c.key);
        const CIndexResult result = fixture.index.Find(key);
        const wchar_t* failure = nullptr;
        // The checks form a chain, so the first wrong value decides the text. For "B" the expected
        // values are first 0, last 1 and match 1.
        if (result.GetFirst() != c.first)
            failure = L"Find gescheitert";
        else if (result.GetLast() != c.last)
            failure = L"Find.Count gescheitert";
        else if (result.GetMatch() != c.match)
            failure = L"Find.Match gescheitert";
        if (failure != nullptr)
        {
            SetErrorText(failure);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CTest_Dictionary::Test()
{
    CDictionary dictionary;
    for (const TextPair& entry : DictionaryEntries())
    {
        CString key = entry.first;
        CString text = entry.second;
        dictionary.Add(key, text);
    }
    for (const TextPair& translation : DictionaryTranslations())
        if (dictionary.Translate(translation.first) != translation.second)
            return FALSE;
    return TRUE;
}

BOOL CTest_UniqueStr::Test()
{
    CUniqueStr set;
    for (const wchar_t* text : UniqueStrAdditions())
        set.Add(text);
    const std::span<const wchar_t* const> members = UniqueStrMembers();
    // Four additions with Apple twice must leave three members, so a stored duplicate already
    // fails here.
    if (set.GetCount() != static_cast<INT_PTR>(members.size()))
        return FALSE;
    for (const wchar_t* member : members)
        if (!set.Contains(member))
            return FALSE;
    if (set.Contains(UniqueStrStranger()))
        return FALSE;
    std::vector<CString> visited;
    set.ForEach([&](const CString& text) { visited.push_back(text); });
    // With both end iterators given, std::equal also rejects a different length, so this checks
    // the order and number of visited texts.
    return std::equal(visited.begin(), visited.end(), members.begin(), members.end()) ? TRUE : FALSE;
}

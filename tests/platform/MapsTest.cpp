/*
 * Checks the hash maps for lookup by key and for a walk that follows the order of insertion. The
 * table test plays set and remove steps on a new map, then compares the order reported by Walk and
 * looks the surviving keys up one by one. Later tests cover the subscript operator, the forms a
 * key can take, growth, removal during a walk and the typed wrappers. The walks share one pattern:
 * GetStartPosition gives a position, GetNextAssoc reads an entry and advances it, and null ends
 * the loop.
 */
#include "platform/Maps.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using Pairs = std::vector<std::pair<CString, CString>>;

// Returns the entries in walk order and checks on the way that their number agrees with GetCount,
// so an entry that is counted but not reachable is noticed.
Pairs Walk(const CMapStringToString& map)
{
    Pairs result;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr)
    {
        CString key, value;
        map.GetNextAssoc(pos, key, value);
        result.emplace_back(key, value);
    }
    EXPECT_EQ(static_cast<INT_PTR>(result.size()), map.GetCount());
    return result;
}

} // namespace

TEST(Maps, SetLookUpAndRemove)
{
    struct Step
    {
        enum Kind
        {
            Set,
            Remove
        } kind;
        const wchar_t* key;
        const wchar_t* value; // for Set; for Remove "1" when the key must be there
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        Pairs expected; // in walk order
    };
    const Case cases[] = {
        {"insertion order",
         {{Step::Set, L"b", L"2"}, {Step::Set, L"a", L"1"}, {Step::Set, L"c", L"3"}},
         {{L"b", L"2"}, {L"a", L"1"}, {L"c", L"3"}}},
        {"setting a key again replaces its value in place",
         {{Step::Set, L"a", L"1"}, {Step::Set, L"b", L"2"}, {Step::Set, L"a", L"9"}},
         {{L"a", L"9"}, {L"b", L"2"}}},
        {"case and blanks make different keys",
         {{Step::Set, L"Rechnung", L"1"}, {Step::Set, L"rechnung", L"2"}, {Step::Set, L"Rechnung ", L"3"}},
         {{L"Rechnung", L"1"}, {L"rechnung", L"2"}, {L"Rechnung ", L"3"}}},
        {"the empty key is a key", {{Step::Set, L"", L"leer"}}, {{L"", L"leer"}}},
        {"removing a key",
         {{Step::Set, L"a", L"1"}, {Step::Set, L"b", L"2"}, {Step::Remove, L"a", L"1"}},
         {{L"b", L"2"}}},
        {"removing an absent key changes nothing",
         {{Step::Set, L"a", L"1"}, {Step::Remove, L"x", L"0"}},
         {{L"a", L"1"}}},
        {"a key removed and set again goes to the end",
         {{Step::Set, L"a", L"1"},
          {Step::Set, L"b", L"2"},
          {Step::Remove, L"a", L"1"},
          {Step::Set, L"a", L"3"}},
         {{L"b", L"2"}, {L"a", L"3"}}},
        {"removing the last key, then adding",
         {{Step::Set, L"a", L"1"},
          {Step::Set, L"b", L"2"},
          {Step::Remove, L"b", L"1"},
          {Step::Set, L"c", L"3"}},
         {{L"a", L"1"}, {L"c", L"3"}}},
    };
    for (const Case& c : cases)
    {
        CMapStringToString map(10);
        // A Remove step takes its expected result from the value field: "1" means RemoveKey must
        // answer TRUE, and "0", as for the absent key "x", means FALSE.
        for (const Step& s : c.steps)
        {
            if (s.kind == Step::Set)
                map.SetAt(s.key, s.value);
            else
                EXPECT_EQ(map.RemoveKey(s.key), CString(s.value) == L"1" ? TRUE : FALSE) << c.name;
        }
        EXPECT_EQ(Walk(map), c.expected) << c.name;
        // The walk and the lookup are checked separately, since an entry could be in the right
        // place in the order and still not be found by its key.
        for (const auto& [key, value] : c.expected)
        {
            CString found;
            EXPECT_TRUE(map.Lookup(key, found)) << c.name;
            EXPECT_EQ(found, value) << c.name;
        }
        // The text is filled beforehand so that a failed lookup that cleared or overwrote it would
        // be seen.
        CString untouched = L"unverändert";
        EXPECT_FALSE(map.Lookup(L"absent", untouched)) << c.name;
        EXPECT_EQ(untouched, CString(L"unverändert")) << "a failed lookup leaves the value alone";
    }
}

TEST(Maps, SubscriptMakesAnEmptyEntryForANewKey)
{
    CMapStringToOb objects;
    // Even this plain read creates the entry, with a null value, which is why the count is 1
    // afterwards. Lookup is the way to ask without adding a key.
    EXPECT_EQ(objects[L"neu"], nullptr);
    EXPECT_EQ(objects.GetCount(), 1);

    CMapStringToString texts;
    // The first subscript makes an empty text and appends "x" to it; the second finds the same
    // entry and makes it "xy". This works because the subscript gives a reference into the map.
    texts[L"a"] += L"x";
    texts[L"a"] += L"y";
    CString value;
    ASSERT_TRUE(texts.Lookup(L"a", value));
    EXPECT_EQ(value, CString(L"xy"));
}

// A key given as a text pointer, as a CString kept by the caller or as one it hands over
// names the same entry, and a new key keeps its place in the order.
TEST(Maps, EveryFormOfAKeyNamesTheSameEntry)
{
    CMapStringToString texts;
    const CString kept(L"Eingang/Scan_0001.PDF");
    texts[kept] = L"1";
    texts[CString(L"Eingang/Scan_0002.PDF")] = L"2";
    texts.SetAt(CString(L"Eingang/Scan_0003.PDF"), L"3");
    // The literal must reach the entry made with the CString kept, whose value goes from "1" to
    // "1a" here and is replaced by "1c" below.
    texts[L"Eingang/Scan_0001.PDF"] += L"a";
    texts[CString(L"Eingang/Scan_0002.PDF")] += L"b";
    texts.SetAt(kept, L"1c");
    // The key kept by the caller must come through unchanged; a map that moved its text out
    // instead of copying it would leave it empty.
    EXPECT_EQ(kept, CString(L"Eingang/Scan_0001.PDF"));
    CString value;
    ASSERT_TRUE(texts.Lookup(kept, value));
    EXPECT_EQ(value, CString(L"1c"));
    ASSERT_TRUE(texts.Lookup(CString(L"Eingang/Scan_0002.PDF"), value));
    EXPECT_EQ(value, CString(L"2b"));
    // Differing just in case, this key names no entry, and value keeps the "2b" from the lookup
    // before.
    EXPECT_FALSE(texts.Lookup(CString(L"eingang/scan_0001.pdf"), value));
    EXPECT_EQ(Walk(texts), (Pairs{{L"Eingang/Scan_0001.PDF", L"1c"},
                                  {L"Eingang/Scan_0002.PDF", L"2b"},
                                  {L"Eingang/Scan_0003.PDF", L"3"}}));
}

TEST(Maps, RemovingEachEntryJustAnsweredEmptiesTheMap)
{
    // The deferred-delete walk: take each entry out right after reading it.
    CMapStringToPtr map;
    // Just the addresses of these elements matter; they tell the entries apart when the visited
    // values are compared.
    int objects[5] = {};
    for (int i = 0; i < 5; ++i)
        map.SetAt(CString(L"k") + CString(static_cast<wchar_t>(L'0' + i)), &objects[i]);

    std::vector<void*> visited;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr)
    {
        CString key;
        void* value = nullptr;
        map.GetNextAssoc(pos, key, value);
        // GetNextAssoc has already moved pos to the following entry and copied the key out, so the
        // entry can go without harming the walk. Removing the entry pos stands on would leave the
        // position dangling.
        EXPECT_TRUE(map.RemoveKey(key));
        visited.push_back(value);
    }
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    ASSERT_EQ(visited.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(visited[i], &objects[i]);
}

TEST(Maps, ManyKeysKeepTheirValuesAndOrderWhileTheTableGrows)
{
    CMap<int, int, int, int> map;
    // The table starts far smaller than the 5000 entries that follow, so the entries have to
    // survive whatever the map does as it fills.
    map.InitHashTable(7);
    const int count = 5000;
    // 7919 and 5000 have no common factor, so the products modulo 5000 hit each key from 0 to 4999
    // exactly once, in scattered order: 0, 2919, 838 and so on. The largest product, 4999 * 7919,
    // is below 40 million and fits an int.
    for (int i = 0; i < count; ++i)
        map[(i * 7919) % count] = i;
    ASSERT_EQ(map.GetCount(), count);
    int expected = 0;
    // The value stored with a key is its insertion number, so step n of the walk must yield the
    // value n and the key computed from it.
    for (POSITION pos = map.GetStartPosition(); pos != nullptr; ++expected)
    {
        int key = 0, value = 0;
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(value, expected);
        EXPECT_EQ(key, (expected * 7919) % count);
    }
    EXPECT_EQ(expected, count);
}

TEST(Maps, PointerKeysCompareByAddress)
{
    int a = 0, b = 0;
    CMapPtrToPtr map;
    map.SetAt(&a, &b);
    void* found = nullptr;
    EXPECT_TRUE(map.Lookup(&a, found));
    EXPECT_EQ(found, &b);
    // Both ints hold 0, and &b is in the map as a value, yet neither makes it a key.
    EXPECT_FALSE(map.Lookup(&b, found));
}

TEST(Maps, RemoveAllEmptiesAndTheMapWorksAgain)
{
    CMapStringToString map;
    map.SetAt(L"a", L"1");
    map.SetAt(L"b", L"2");
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetSize(), 0);
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    map.SetAt(L"c", L"3");
    // Comparing the whole walk shows that the old entries do not come back once the map is filled
    // again.
    EXPECT_EQ(Walk(map), (Pairs{{L"c", L"3"}}));
}

TEST(Maps, TypedMapHandsOutTheDeclaredType)
{
    struct Item
    {
        int number;
    };
    Item one{1}, two{2};
    // The wrapper takes and returns Item pointers, while the map beneath it stores untyped ones;
    // the test needs no casts of its own.
    CTypedPtrMap<CMapStringToPtr, CString, Item*> map;
    map.SetAt(L"eins", &one);
    map[L"zwei"] = &two;

    Item* found = nullptr;
    ASSERT_TRUE(map.Lookup(L"zwei", found));
    EXPECT_EQ(found->number, 2);

    std::vector<int> numbers;
    for (POSITION pos = map.GetStartPosition(); pos != nullptr;)
    {
        CString key;
        Item* item = nullptr;
        map.GetNextAssoc(pos, key, item);
        numbers.push_back(item->number);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    EXPECT_TRUE(map.RemoveKey(L"eins"));
    EXPECT_FALSE(map.Lookup(L"eins", found));
}

TEST(Maps, TypedObjectMapGivesBackTheSameObjectEvenBehindAnotherBase)
{
    // CObject is not the first base here, so its address differs from the item's.
    struct Tag
    {
        virtual ~Tag() = default;
        int tag = 7;
    };
    struct Item : Tag, CObject
    {
        explicit Item(int n) : number(n) {}
        int number;
    };
    Item first(1), second(2);
    CTypedPtrMap<CMapStringToOb, CString, Item*> map;
    map.SetAt(L"1", &first);
    map.SetAt(L"2", &second);

    Item* found = nullptr;
    ASSERT_TRUE(map.Lookup(L"2", found));
    // The map beneath holds CObject pointers. Taking such an address for an Item address unchanged
    // would point into the middle of the object, so this passes just when the wrapper converts
    // with a proper cast.
    EXPECT_EQ(found, &second);
    POSITION pos = map.GetStartPosition();
    CString key;
    map.GetNextAssoc(pos, key, found);
    EXPECT_EQ(key, CString(L"1"));
    EXPECT_EQ(found, &first);
    EXPECT_EQ(found->number, 1);
}

TEST(Maps, NullPositionRaisesInsteadOfCrashing)
{
    CMapStringToString map;
    // An empty map answers null as its start position, which is the value the walking loops
    // elsewhere test before they call GetNextAssoc.
    POSITION pos = map.GetStartPosition();
    CString key, value;
    bool raised = false;
    try
    {
        map.GetNextAssoc(pos, key, value);
    }
    catch (CInvalidArgException* e)
    {
        e->Delete();
        raised = true;
    }
    EXPECT_TRUE(raised);
}

// One null entry goes per call, the first in walk order; set values stay.
TEST(Maps, RemoveFirstNullEntryTakesOneNullEntryAtATime)
{
    // An object whose address serves as a value that is not null.
    struct CKept : CObject
    {
    } kept;
    CMapStringToOb map;
    map.SetAt(L"a", &kept);
    map.SetAt(L"b", nullptr);
    map.SetAt(L"c", nullptr);
    map.SetAt(L"d", &kept);

    EXPECT_EQ(RemoveFirstNullEntry(map), 1);
    CObject* value = nullptr;
    EXPECT_FALSE(map.Lookup(L"b", value));
    // "c" is null as well but stands behind "b", so the first call must leave it for the second.
    // The third call finds no null entry and answers 0, although "a" and "d" are still there.
    EXPECT_TRUE(map.Lookup(L"c", value));
    EXPECT_EQ(RemoveFirstNullEntry(map), 1);
    EXPECT_EQ(RemoveFirstNullEntry(map), 0);
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_TRUE(map.Lookup(L"a", value));
    EXPECT_TRUE(map.Lookup(L"d", value));
}

/*
 * Tests the Shell sorts, the quicksort, the typed element access and the pointer stacks. Elements
 * objects own the test objects while the arrays hold plain pointers to them, so the elements must
 * outlive the arrays. The Shell sort tests run one table of entry points over the same elements
 * and compare strings of tags, which makes the order of equal keys visible. The other sorting
 * tests compare joined texts or the pointers at given positions.
 */
#include "../CStringPrinter.h"

#include "foundation/system/containers/ArrayItemAccess.h"
#include "foundation/system/containers/PointerStacks.h"
#include "foundation/system/containers/QuickSort.h"
#include "foundation/system/containers/SortableObArray.h"
#include "foundation/system/containers/SortedArray.h"
#include "foundation/system/containers/SortingCases.h"
#include "foundation/system/containers/SortingSelfTests.h"
#include "foundation/system/containers/SortingTestObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// Elements whose text is a one-character key followed by a tag that names the element.
struct Elements
{
    // Empty braces also end up here and make no elements; callers then fill owned themselves when
    // the texts are built at run time.
    explicit Elements(std::initializer_list<const wchar_t*> texts)
    {
        for (const wchar_t* text : texts)
            owned.push_back(std::make_unique<CTestObject>(text));
    }
    // A template, so that each array class receives the pointers through its own Add. Ownership
    // stays here, which lets one Elements fill several arrays in turn.
    template <class TArray> void AddTo(TArray& array) const
    {
        for (const auto& element : owned)
            array.Add(element.get());
    }
    // Growing this vector moves the owning pointers but not the objects, so pointers already
    // handed to an array stay valid.
    std::vector<std::unique_ptr<CTestObject>> owned;
};

// Only the first character counts, so 2a and 2b are equal and their final order depends on the
// sort alone. The sign carries the order: keys 2 and 1 give 1, keys 1 and 2 give -1.
int CompareKeys(CTestObject* a, CTestObject* b)
{
    return static_cast<int>(a->GetText()[0]) - static_cast<int>(b->GetText()[0]);
}

// Adapter for the sorts that compare CObject pointers. The cast requires every element to be a
// CTestObject.
int CompareObjectKeys(CObject* a, CObject* b)
{
    return CompareKeys(STATIC_DOWNCAST(CTestObject, a), STATIC_DOWNCAST(CTestObject, b));
}

// Drops the key character and joins the rest, so an array of 1e, 2b, 2c gives "ebc". Equal keys
// can be told apart in this string.
CString Tags(const CObArray& array)
{
    CString tags;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        tags += STATIC_DOWNCAST(CTestObject, array.GetAt(i))->GetText().Mid(1);
    return tags;
}

// Each entry point of the Shell sort, applied to a fresh array of the elements.
struct ShellSortEntry
{
    const char* name;
    // Builds its own array on each call and leaves the elements untouched, so the entries can run
    // one after another on the same input.
    std::function<CString(const Elements&)> sortedTags;
};

// The entries differ in array class and in the comparison they take, typed or over CObject, yet
// the tests demand the same order of tags from each of them.
const ShellSortEntry kShellSorts[] = {
    {"ShellSortObArray",
     [](const Elements& e)
     {
         CObArray array;
         e.AddTo(array);
         ShellSortObArray(array, CompareObjectKeys);
         return Tags(array);
     }},
    {"CSortableObArray",
     [](const Elements& e)
     {
         CSortableObArray array;
         e.AddTo(array);
         array.Sort(CompareObjectKeys);
         return Tags(array);
     }},
    {"CSortedArray",
     [](const Elements& e)
     {
         CSortedArray<CTestObject> array;
         e.AddTo(array);
         array.Sort(CompareKeys);
         return Tags(array);
     }},
    {"SortObArray",
     [](const Elements& e)
     {
         CObArray array;
         e.AddTo(array);
         SortObArray<CTestObject>(&array, CompareKeys);
         return Tags(array);
     }},
};
} // namespace

// Stored child arrays keep the order this sort leaves, so its order of equal elements
// is part of the file format.
TEST(ShellSort, OrderOfEqualElementsIsPinned)
{
    // Five is the smallest count for which the gap 4 has a pair to compare, namely positions 0 and
    // 4.
    const Elements fiveWithOneSmaller{L"2a", L"2b", L"2c", L"2d", L"1e"};
    // Reference order of the gaps 40, 13, 4, 1 computed by a separate implementation
    // of the passes (Python) over these 41 keys.
    const wchar_t* keys = L"42240310102313404101321310144311001111221";
    // One tag for each of the 41 keys, so both strings must keep the same length. With 41 elements
    // even the gap 40 has one pair, the 4 at position 0 and the 1 at position 40.
    const wchar_t* tags = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmno";
    std::vector<CString> texts;
    for (int i = 0; keys[i] != 0; ++i)
        texts.push_back(CString(keys[i]) + tags[i]);
    Elements fortyOne{};
    for (const CString& text : texts)
        fortyOne.owned.push_back(std::make_unique<CTestObject>(text));

    for (const ShellSortEntry& sort : kShellSorts)
    {
        // The gap 4 exchanges 2a and 1e, giving 1e 2b 2c 2d 2a, and the gap 1 finds nothing left
        // to move. A stable sort would give "eabcd" instead.
        EXPECT_EQ(sort.sortedTags(fiveWithOneSmaller), CString(L"ebcda")) << sort.name;
        EXPECT_EQ(sort.sortedTags(fortyOne), CString(L"ESPHZJghYakGoRfjIiWlMeTCKBnVmdXUFLNDcQObA"))
            << sort.name;
    }
}

// With three elements only the gap 1 finds pairs, and exchanging neighbours never carries an
// element past an equal one: 1a 0b 1c becomes 0b 1a 1c.
TEST(ShellSort, UpToThreeElementsKeepTheOrderOfEqualOnes)
{
    const Elements three{L"1a", L"0b", L"1c"};
    for (const ShellSortEntry& sort : kShellSorts)
        EXPECT_EQ(sort.sortedTags(three), CString(L"bac")) << sort.name;
}

TEST(ShellSort, EmptyAndSingleArraysStay)
{
    for (const ShellSortEntry& sort : kShellSorts)
    {
        EXPECT_EQ(sort.sortedTags(Elements{}), CString()) << sort.name;
        EXPECT_EQ(sort.sortedTags(Elements{L"9z"}), CString(L"z")) << sort.name;
    }
}

TEST(ShellSort, EmptyComparisonThrowsAtTheFirstComparison)
{
    // One element leaves nothing to compare, so the empty comparison is not called; two elements
    // need the first call, which throws.
    const Elements one{L"1a"};
    const Elements two{L"1a", L"2b"};
    CObArray single;
    one.AddTo(single);
    EXPECT_NO_THROW(ShellSortObArray(single, ObjectComparison()));
    CObArray pair;
    two.AddTo(pair);
    EXPECT_THROW(ShellSortObArray(pair, ObjectComparison()), std::bad_function_call);
}

TEST(Sorts, SixLettersComeOutInOrder)
{
    Elements letters{};
    for (const wchar_t* text : SortInputTexts())
        letters.owned.push_back(std::make_unique<CTestObject>(text));

    CSortedArray<CTestObject> sorted;
    letters.AddTo(sorted);
    sorted.Sort(CompareTestObjectTexts);
    EXPECT_EQ(JoinTestObjectTexts(sorted), CString(SortedTexts()));

    CSortableObArray sortable;
    letters.AddTo(sortable);
    sortable.Sort(CompareObjectTexts);
    EXPECT_EQ(JoinTestObjectTexts(sortable), CString(SortedTexts()));

    CObArray plain;
    letters.AddTo(plain);
    SortObArray<CTestObject>(&plain, CompareTestObjectTexts);
    EXPECT_EQ(JoinTestObjectTexts(plain), CString(SortedTexts()));

    CObArray quick;
    letters.AddTo(quick);
    // The second bound is exclusive, so the size covers the whole array.
    CQuickSort<CTestObject>(CompareTestObjectTexts, &quick).Sort(0, quick.GetSize());
    EXPECT_EQ(JoinTestObjectTexts(quick), CString(SortedTexts()));
}

// The codes are A 65, B 66, a 97, b 98 and Ä 196, so capitals precede small letters and Ä comes
// last. A sort by language rules would put Ä next to A.
TEST(Sorts, TextsCompareByCharacterCodesWithoutCaseFolding)
{
    const Elements texts{L"b", L"B", L"a", L"Ä", L"A"};
    CSortedArray<CTestObject> array;
    texts.AddTo(array);
    array.Sort(CompareTestObjectTexts);
    EXPECT_EQ(JoinTestObjectTexts(array), CString(L"ABabÄ"));
}

TEST(SortObArray, StopsAtAnElementOfAnotherClassKeepingTheOrderReached)
{
    // A would sort to the front, but it stands behind the stranger. That it is still at position 3
    // afterwards shows that the sort gave up and did not skip the foreign element.
    const Elements letters{L"C", L"B", L"A"};
    CArrayItem stranger(L"fremd");
    CObArray array;
    array.Add(letters.owned[0].get());
    array.Add(letters.owned[1].get());
    array.Add(&stranger);
    array.Add(letters.owned[2].get());
    SortObArray<CTestObject>(&array, CompareTestObjectTexts);
    // The first comparison swapped C and B; the next one read the stranger.
    EXPECT_EQ(array.GetAt(0), letters.owned[1].get());
    EXPECT_EQ(array.GetAt(1), letters.owned[0].get());
    EXPECT_EQ(array.GetAt(2), &stranger);
    EXPECT_EQ(array.GetAt(3), letters.owned[2].get());
}

TEST(SortObArray, NullArrayDoesNothing)
{
    EXPECT_NO_THROW(SortObArray<CTestObject>(nullptr, CompareTestObjectTexts));
}

// Unlike SortObArray, this sort does not stop at a foreign element, so a comparison used with it
// has to cope with null.
TEST(CSortedArray, ElementOfAnotherClassReachesTheComparisonAsNull)
{
    const Elements letters{L"B", L"A"};
    CArrayItem stranger(L"fremd");
    CSortedArray<CTestObject> array;
    letters.AddTo(array);
    // The base class Add takes any CObject, which is how an element of another class gets into the
    // typed array.
    array.CObArray::Add(&stranger);
    int nullsSeen = 0;
    // Null sorts first.
    array.Sort(
        [&](CTestObject* a, CTestObject* b)
        {
            // Each comparison adds 0, 1 or 2. The exact total depends on the passes of the sort,
            // so the test only asks for more than zero.
            nullsSeen += (a == nullptr) + (b == nullptr);
            if (a == nullptr || b == nullptr)
                return a == nullptr ? (b == nullptr ? 0 : -1) : 1;
            return CompareTestObjectTexts(a, b);
        });
    EXPECT_GT(nullsSeen, 0);
    // Read through the base class to get the stored pointer itself, not a typed view of it.
    EXPECT_EQ(array.CObArray::GetAt(0), &stranger);
    EXPECT_EQ(array.GetAt(1), letters.owned[1].get());
    EXPECT_EQ(array.GetAt(2), letters.owned[0].get());
}

// The range from 1 up to but not including 4 covers E, D and C, which become C, D and E. F in
// front and B and A behind it keep their places.
TEST(CQuickSort, SortsOnlyTheHalfOpenRange)
{
    const Elements letters{L"F", L"E", L"D", L"C", L"B", L"A"};
    CObArray array;
    letters.AddTo(array);
    CQuickSort<CTestObject>(CompareTestObjectTexts, &array).Sort(1, 4);
    EXPECT_EQ(JoinTestObjectTexts(array), CString(L"FCDEBA"));
}

TEST(CQuickSort, ElementOfAnotherClassIsNeverComparedButMayMove)
{
    const Elements letters{L"C", L"A", L"B"};
    CArrayItem stranger(L"fremd");
    CObArray array;
    // The stranger stands first in the range, so the sort meets it before any element it can
    // compare.
    array.Add(&stranger);
    letters.AddTo(array);
    int comparisons = 0;
    CQuickSort<CTestObject> sort(
        [&](CTestObject* a, CTestObject* b)
        {
            ++comparisons;
            EXPECT_NE(a, nullptr);
            EXPECT_NE(b, nullptr);
            return CompareTestObjectTexts(a, b);
        },
        &array);
    sort.Sort(0, array.GetSize());
    EXPECT_GT(comparisons, 0);
    EXPECT_EQ(array.GetAt(0), &stranger);
    // The joined text leaves the stranger out, so this checks the order of the three letters
    // alone.
    EXPECT_EQ(JoinTestObjectTexts(array), CString(L"ABC"));

    // A stranger after the pivot stays where the exchanges put it.
    const Elements pair{L"B", L"A"};
    CObArray mixed;
    mixed.Add(pair.owned[0].get());
    mixed.Add(&stranger);
    mixed.Add(pair.owned[1].get());
    CQuickSort<CTestObject>(CompareTestObjectTexts, &mixed).Sort(0, 3);
    // A changes places with the stranger, then the pivot B with A.
    EXPECT_EQ(mixed.GetAt(0), pair.owned[1].get());
    EXPECT_EQ(mixed.GetAt(1), pair.owned[0].get());
    EXPECT_EQ(mixed.GetAt(2), &stranger);
}

TEST(CQuickSort, SwapOutsideTheArrayThrowsExceptOntoItself)
{
    const Elements two{L"A", L"B"};
    CObArray array;
    two.AddTo(array);
    CQuickSort<CTestObject> sort(CompareTestObjectTexts, &array);
    sort.Swap(0, 1);
    EXPECT_EQ(JoinTestObjectTexts(array), CString(L"BA"));
    // Equal positions return before any bounds check, so even 5 in an array of two passes.
    sort.Swap(5, 5);
    try
    {
        // Position 2 is one past the end of the two elements.
        sort.Swap(0, 2);
        ADD_FAILURE() << "no exception";
    }
    catch (CInvalidArgException* e)
    {
        // The exception arrives as a pointer, and whoever catches it has to release it with
        // Delete.
        e->Delete();
    }
    // The failed call must not have changed either position.
    EXPECT_EQ(JoinTestObjectTexts(array), CString(L"BA"));
}

TEST(CQuickSort, EmptyAndSingleArraysStay)
{
    CObArray empty;
    CQuickSort<CTestObject>(CompareTestObjectTexts, &empty).Sort(0, 0);
    EXPECT_EQ(empty.GetSize(), 0);
    const Elements one{L"A"};
    CObArray single;
    one.AddTo(single);
    CQuickSort<CTestObject>(CompareTestObjectTexts, &single).Sort(0, 1);
    EXPECT_EQ(single.GetAt(0), one.owned[0].get());
}

// The three objects share one text, so a search by content would find absent at position 0 and b
// too early.
TEST(FindObjectInArray, AnswersTheFirstPositionOfThisVeryPointer)
{
    CTestObject a(L"gleich");
    CTestObject b(L"gleich");
    CTestObject absent(L"gleich");
    CObArray array;
    array.Add(&a);
    array.Add(&b);
    array.Add(&a);
    EXPECT_EQ(FindObjectInArray(array, &a), 0);
    EXPECT_EQ(FindObjectInArray(array, &b), 1);
    EXPECT_EQ(FindObjectInArray(array, &absent), -1);
    EXPECT_EQ(FindObjectInArray(CObArray(), &a), -1);
}

TEST(ItemAccess, TypedElementsByPosition)
{
    CArrayItem first(ArrayItemTexts()[0]);
    CArrayItem second(ArrayItemTexts()[1]);
    CTestObject other(L"anders");
    CObArray array;
    EXPECT_EQ(FirstItem<CArrayItem>(array), nullptr);
    array.Add(&first);
    array.Add(&second);
    array.Add(&other);
    EXPECT_EQ(FirstItem<CArrayItem>(array), &first);
    // The first element has another class, and the later CTestObject at position 2 is not searched
    // for.
    EXPECT_EQ(FirstItem<CTestObject>(array), nullptr);
    EXPECT_EQ(ItemAt<CArrayItem>(array, 0), &first);
    EXPECT_EQ(ItemAt<CArrayItem>(array, 1)->GetText(), CString(L"Zweiter Eintrag"));
    // A wrong class and a position outside the array both answer null, so null alone does not tell
    // the caller which one it was.
    EXPECT_EQ(ItemAt<CArrayItem>(array, 2), nullptr);
    EXPECT_EQ(ItemAt<CTestObject>(array, 2), &other);
    EXPECT_EQ(ItemAt<CArrayItem>(array, 3), nullptr);
    EXPECT_EQ(ItemAt<CArrayItem>(array, -1), nullptr);
}

TEST(PointerStacks, StepsOfTheListAndTheStack)
{
    // Replays the steps on either container and collects what Pop returns, ignoring the results
    // written in the steps. The expected lists below are therefore a check independent of
    // StackStepsPass.
    const auto run = [](auto& stack, std::span<const PointerStackStep> steps)
    {
        // The stacks keep addresses of these values. A deque leaves existing elements in place on
        // push_back, whereas a growing vector would invalidate the addresses.
        std::deque<int> pushed;
        std::vector<int> popped; // 0 for null
        for (const PointerStackStep& step : steps)
        {
            if (step.action == PointerStackStep::push)
            {
                pushed.push_back(step.value);
                stack.Push(&pushed.back());
            }
            else if (step.action == PointerStackStep::swap)
            {
                // Only one branch of the code may call Swap, since the lambda must also compile
                // for a stack class without it; there a swap step does nothing.
                if constexpr (requires { stack.Swap(); })
                    stack.Swap();
            }
            else
            {
                const int* p = stack.Pop();
                popped.push_back(p != nullptr ? *p : 0);
            }
        }
        return popped;
    };
    CLIFO<int> lifo;
    EXPECT_EQ(run(lifo, LifoSteps()), (std::vector<int>{1, 2, 0, 0, 5, 4, 3}));
    CStack<int> stack;
    EXPECT_EQ(run(stack, StackSteps()), (std::vector<int>{1, 2, 0, 0, 3, 4, 5}));
}

TEST(PointerStacks, WrongExpectationFailsTheSteps)
{
    // Asks for the first pushed value back from the first pop, which neither container delivers.
    // This proves that the helper can fail at all.
    const PointerStackStep firstInFirstOut[] = {
        {PointerStackStep::push, 1}, {PointerStackStep::push, 2}, {PointerStackStep::pop, 1}};
    CLIFO<int> lifo;
    EXPECT_FALSE(StackStepsPass(lifo, firstInFirstOut));
    CStack<int> stack;
    EXPECT_FALSE(StackStepsPass(stack, firstInFirstOut));
}

// Each self test runs on a fresh temporary object, so no state passes from one to the next.
TEST(SortingSelfTests, AllEightAnswerTrueWithoutAText)
{
    EXPECT_TRUE(CTest_TestSortedArray().Test());
    EXPECT_TRUE(CTest_TestSortString().Test());
    EXPECT_TRUE(CTest_TestSortObArray().Test());
    EXPECT_TRUE(CTest_TestQuickSort().Test());
    EXPECT_TRUE(CTest_LIFO().Test());
    EXPECT_TRUE(CTest_Stack().Test());
    EXPECT_TRUE(CTest_FirstItem().Test());
    EXPECT_TRUE(CTest_ItemAt().Test());
}

/*
 * Holds the inputs and expected answers of the container tests, with the comparisons and the join
 * that turn a sorted array into one checkable text. The step tables are scripts played in order,
 * where pop with 0 expects null from an empty container. The spans refer to static arrays, so
 * callers may keep them.
 */
#include "foundation/system/containers/SortingCases.h"

namespace
{
const wchar_t* const kSortInput[] = {L"C", L"F", L"D", L"A", L"E", L"B"};
const wchar_t* const kArrayItems[] = {L"Erster Eintrag", L"Zweiter Eintrag"};

using Step = PointerStackStep;
const Step kLifo[] = {
    {Step::push, 1}, {Step::pop, 1},  {Step::push, 2}, {Step::pop, 2}, {Step::pop, 0}, {Step::pop, 0},
    {Step::push, 3}, {Step::push, 4}, {Step::push, 5}, {Step::pop, 5}, {Step::pop, 4}, {Step::pop, 3},
};
// Swapping the single 3 must leave it in place; after 4 and 5 are pushed, a swap must bring 4 out
// before 5.
const Step kStack[] = {
    {Step::push, 1}, {Step::pop, 1},  {Step::push, 2}, {Step::pop, 2}, {Step::pop, 0},
    {Step::pop, 0},  {Step::push, 3}, {Step::swap, 0}, {Step::pop, 3}, {Step::push, 4},
    {Step::push, 5}, {Step::swap, 0}, {Step::pop, 4},  {Step::pop, 5},
};
} // namespace

std::span<const wchar_t* const> SortInputTexts()
{
    return kSortInput;
}
const wchar_t* SortedTexts()
{
    return L"ABCDEF";
}
std::span<const wchar_t* const> ArrayItemTexts()
{
    return kArrayItems;
}

int CompareTestObjectTexts(CTestObject* a, CTestObject* b)
{
    return a->GetText().Compare(b->GetText());
}

int CompareObjectTexts(CObject* a, CObject* b)
{
    return CompareTestObjectTexts(STATIC_DOWNCAST(CTestObject, a), STATIC_DOWNCAST(CTestObject, b));
}

CString JoinTestObjectTexts(const CObArray& array)
{
    CString joined;
    // Null and elements of other types add nothing, so a lost element shows as a missing letter.
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        if (const CTestObject* object = DYNAMIC_DOWNCAST(CTestObject, array.GetAt(i)))
            joined += object->GetText();
    return joined;
}

std::span<const PointerStackStep> LifoSteps()
{
    return kLifo;
}
std::span<const PointerStackStep> StackSteps()
{
    return kStack;
}

#pragma once
// The cases of the sorts, the typed access and the pointer stacks, shared by the
// built-in self-tests and the unit tests.

#include "foundation/system/containers/SortingTestObjects.h"
#include "platform/Arrays.h"

#include <span>

// The texts of the six sorted elements in the order they are added.
std::span<const wchar_t* const> SortInputTexts();
// Their texts joined after any of the sorts.
const wchar_t* SortedTexts();
// The texts of the two access elements, first and second.
std::span<const wchar_t* const> ArrayItemTexts();

// Compares the texts by character codes, without case folding or locale.
int CompareTestObjectTexts(CTestObject* a, CTestObject* b);
// The same for untyped elements, which must be CTestObjects.
int CompareObjectTexts(CObject* a, CObject* b);
// The texts of the array's CTestObjects joined in array order.
CString JoinTestObjectTexts(const CObArray& array);

struct PointerStackStep
{
    enum Action
    {
        push,
        pop,
        swap
    };
    Action action;
    int value; // push: the number pushed; pop: the number expected, 0 for null
};

std::span<const PointerStackStep> LifoSteps();
std::span<const PointerStackStep> StackSteps();

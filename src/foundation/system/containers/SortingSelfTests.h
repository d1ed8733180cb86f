#pragma once
// Built-in self-tests of the sorts, the typed access and the pointer stacks. Each
// answers FALSE at a failed check, without a failure text.

#include "foundation/system/containers/PointerStacks.h"
#include "foundation/system/containers/SortingCases.h"
#include "foundation/text/selftest/SelfTest.h"

#include <deque>

// Runs the steps against the list or stack; FALSE at the first pop with another answer.
template <class TStack> BOOL StackStepsPass(TStack& stack, std::span<const PointerStackStep> steps)
{
    std::deque<int> pushed; // keeps the address of every number it holds
    for (const PointerStackStep& step : steps)
    {
        switch (step.action)
        {
        case PointerStackStep::push:
            pushed.push_back(step.value);
            stack.Push(&pushed.back());
            break;
        case PointerStackStep::swap:
            if constexpr (requires { stack.Swap(); })
                stack.Swap();
            break;
        case PointerStackStep::pop:
        {
            const int* popped = stack.Pop();
            if (step.value == 0 ? popped != nullptr : popped == nullptr || *popped != step.value)
                return FALSE;
            break;
        }
        }
    }
    return TRUE;
}

class CTest_TestSortedArray : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_TestSortString : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_TestSortObArray : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_TestQuickSort : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_LIFO : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Stack : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_FirstItem : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ItemAt : public CSelfTest
{
public:
    BOOL Test();
};

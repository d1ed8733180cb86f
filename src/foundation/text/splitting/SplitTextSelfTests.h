#pragma once
// Built-in self-tests of the splitting and line texts.

#include "foundation/text/selftest/SelfTest.h"
#include "foundation/text/splitting/SplitTextCases.h"

#include <span>

class CTest_StringToStringArray : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_OnlyOnce : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_SortMultilineText : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Shift : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_TrimLeftSpace : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Find : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Split : public CSelfTest
{
public:
    BOOL Test();
};

// The checks of the tests that show their failing case, over any case list: the
// first failing case is shown as "Testfall <number from 1> fehlgeschlagen: <description>."
// and the check answers FALSE.
BOOL CheckStringToStringArrayCases(std::span<const StringToStringArrayCase> cases);
BOOL CheckOnlyOnceCases(std::span<const LineTextCase> cases);
BOOL CheckSortMultilineTextCases(std::span<const SortMultilineTextCase> cases);

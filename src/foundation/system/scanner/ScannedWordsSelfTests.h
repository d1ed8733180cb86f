#pragma once
// Built-in self-tests of the word helpers. Each shows the failure text of its first
// failed case in a message box and answers FALSE; none stores a failure text.

#include "foundation/system/scanner/ScannedWordsCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The check behind CTest_ZeilenumbruchStr, over any case list, so that its report can be tested.
BOOL CheckZeilenumbruchCases(std::span<const ZeilenumbruchCase> cases);

class CTest_TestEqualSyntax : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_IntBehind : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_WordBehind : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ZeilenumbruchStr : public CSelfTest
{
public:
    BOOL Test();
};

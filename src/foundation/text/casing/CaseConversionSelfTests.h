#pragma once
// Built-in self-tests of the case mapping.

#include "foundation/text/casing/CaseConversionCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The check behind CTest_ToUpperTest, over any case list, so that its report can be tested.
BOOL CheckToUpperCases(std::span<const CaseMappingCase> cases);

class CTest_LowString : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ToLowerTest : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ToUpperTest : public CSelfTest
{
public:
    BOOL Test();
};

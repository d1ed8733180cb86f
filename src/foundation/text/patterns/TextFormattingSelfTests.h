#pragma once
// Built-in self-tests of the marker patterns and the wildcard match.

#include "foundation/text/selftest/SelfTest.h"
#include "foundation/text/patterns/TextFormattingCases.h"

// The check behind CTest_MatchStr, over any case list, so that its report can be tested.
BOOL CheckMatchStrCases(std::span<const MatchCase> cases);

class CTest_FormatStr : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_MatchStr : public CSelfTest
{
public:
    BOOL Test();
};

#pragma once
// Built-in self-tests of the marker patterns and the wildcard match.

#include "foundation/text/SelfTest.h"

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

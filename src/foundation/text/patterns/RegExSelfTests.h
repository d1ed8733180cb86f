#pragma once
// Built-in self-tests of the regular-expression helpers; each answers alone, without
// a message.

#include "foundation/text/patterns/RegExCases.h"
#include "foundation/text/selftest/SelfTest.h"

class CTest_RegExFind : public CSelfTest
{
public:
    BOOL Test();
};

// A whole-text match of the standard engine itself.
class CTest_RegExMatch : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_RegExRebuild : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_RegExReplace : public CSelfTest
{
public:
    BOOL Test();
};

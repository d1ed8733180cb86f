#pragma once
// Built-in self-tests of the case mapping.

#include "foundation/text/SelfTest.h"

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

#pragma once
// Built-in self-tests of the tree entry's identity, removal and position.

#include "foundation/text/selftest/SelfTest.h"

class CTest_CheckDataNote : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Delete : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Position : public CSelfTest
{
public:
    BOOL Test();
};

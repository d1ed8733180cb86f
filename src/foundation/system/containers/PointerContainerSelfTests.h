#pragma once
// Built-in self-tests of the pointer-keyed containers. Each answers FALSE at a failed
// check, without a failure text.

#include "foundation/system/containers/PointerContainerCases.h"
#include "foundation/text/selftest/SelfTest.h"

class CTest_UniqueTypedArray : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_IndexedContainer : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Unique : public CSelfTest
{
public:
    BOOL Test();
};

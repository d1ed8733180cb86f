#pragma once
// Built-in self-tests of comparing and copying through archive images and of the
// run-time type test. The first two show a failed case in their own message box.

#include "foundation/system/objects/ObjectCompareCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The checks behind the tests, over any cases, so that their messages can be tested.
BOOL CheckCompareObjectsCases(std::span<const CompareObjectsCase> cases);
BOOL CheckCopyObjectDataCases(std::span<const CopyObjectDataCase> cases);

class CTest_CompareObjects : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_CopyObjectData : public CSelfTest
{
public:
    BOOL Test();
};

// Answers FALSE without a text.
class CTest_TestIs : public CSelfTest
{
public:
    BOOL Test();
};

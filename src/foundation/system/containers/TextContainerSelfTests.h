#pragma once
// Built-in self-tests of the key index, the dictionary and the unique-text set. Each
// answers FALSE at its first failed case; the key index stores a failure text.

#include "foundation/system/containers/TextContainerCases.h"
#include "foundation/text/selftest/SelfTest.h"

class CTest_IndexArray : public CSelfTest
{
public:
    BOOL Test();
    // The search part over any cases, so that its failure texts can be tested.
    BOOL CheckFindCases(std::span<const IndexFindCase> cases);
};

class CTest_Dictionary : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_UniqueStr : public CSelfTest
{
public:
    BOOL Test();
};

#pragma once
// The record list's self-test: it has no cases of its own and always passes.

#include "foundation/text/selftest/SelfTest.h"

class CTest_TreeEntryListctrl : public CSelfTest
{
public:
    BOOL Test();
};

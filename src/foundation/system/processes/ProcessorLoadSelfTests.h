#pragma once
// Self-test of the processor-load query.

#include "foundation/text/selftest/SelfTest.h"

// Asks for the load once; any answer passes.
class CTest_TestGetCPU : public CSelfTest
{
public:
    BOOL Test();
};

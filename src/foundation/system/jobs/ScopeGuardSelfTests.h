#pragma once
// Self-tests of the scope guard.

#include "foundation/text/selftest/SelfTest.h"

// The enter function has run when the guard is built, the exit function after its end.
class CTest_ScopeGuard : public CSelfTest
{
public:
    BOOL Test();
};

// Nothing to check.
class CTest_Swap : public CSelfTest
{
public:
    BOOL Test() { return TRUE; }
};

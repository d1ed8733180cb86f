#pragma once
// Self-tests of the started programs.

#include "foundation/text/selftest/SelfTest.h"

// Five commands of the system shell; the first failing one is shown in a message box.
class CTest_DosCommand : public CSelfTest
{
public:
    BOOL Test();
};

// Nothing to check.
class CTest_Exec : public CSelfTest
{
public:
    BOOL Test() { return TRUE; }
};

#pragma once
// Built-in self-tests of the structure counter: depths, numbering texts, and depths
// after levels were removed and branches built.

#include "foundation/text/selftest/SelfTest.h"

class CTest_Ebene : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Str : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Strukturzaehler : public CSelfTest
{
public:
    BOOL Test();
};

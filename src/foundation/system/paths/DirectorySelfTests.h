#pragma once
// Self-tests of the folder-path value: parent, name, combining and folding, and the
// relative path between two folders.

#include "foundation/text/selftest/SelfTest.h"

class CTest_Directory : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_RelativePath : public CSelfTest
{
public:
    BOOL Test();
};

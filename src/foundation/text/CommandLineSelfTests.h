#pragma once
// Built-in self-tests of the command-line questions.

#include "foundation/text/SelfTest.h"

class CTest_FilenameParameter : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetParam : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_StringParam : public CSelfTest
{
public:
    BOOL Test();
};

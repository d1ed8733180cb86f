#pragma once
// Built-in self-tests of the code-page conversions and the URL encoding.

#include "foundation/text/selftest/SelfTest.h"

class CTest_StrToHTTP : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ConvertMultiByteToUTF8 : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ConvertUTF8ToUnicode : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Unicode : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Utf8 : public CSelfTest
{
public:
    BOOL Test();
};

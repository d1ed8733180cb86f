#pragma once
// Built-in self-tests of the JSON reader: each reads one input and answers whether the
// value is what it should be. None shows a message or stores a failure text.

#include "foundation/text/selftest/SelfTest.h"

class CTest_NurText : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_NurZahl : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_true : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_false : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Null : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Objekt : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Array : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ArrayGemischt : public CSelfTest
{
public:
    BOOL Test();
};

/*
 * Gives each tree operation under test a CSelfTest class of its own, so that a failure points at
 * one operation. The classes carry no data, just a Test method that returns the verdict of its
 * cases. Testing a further operation takes a class here and a Test body that names its case list.
 */
#pragma once
// Built-in self-tests of the extended tree, one per tested operation.

#include "foundation/text/selftest/SelfTest.h"

class CTest_DeleteAllChildren : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_DeleteDummy : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_DeleteFirstChild : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ExpandChildItems : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ExpandParent : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_FindItemData : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetLastItem : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetNextItem : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetPrevItem : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetTreeEntry : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_OnDragOver : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_OnDrop : public CSelfTest
{
public:
    BOOL Test();
};

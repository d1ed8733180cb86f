#pragma once
// The cases of comparing and copying objects through their archive images, shared by
// the built-in self-tests and the unit tests.

#include "platform/WinTypes.h"

#include <span>

struct CompareObjectsCase
{
    bool sameObject;          // the first object compared with itself
    const wchar_t* otherText; // else a fresh object compared with one holding this text
    BOOL expected;
    const wchar_t* failureText;
};

struct CopyObjectDataCase
{
    int number;      // the source's number
    bool ontoItself; // else copied into a fresh object
    const wchar_t* failureText;
};

std::span<const CompareObjectsCase> CompareObjectsCases();
std::span<const CopyObjectDataCase> CopyObjectDataCases();
// The text that the run-time type test compares with itself.
const wchar_t* TestIsText();

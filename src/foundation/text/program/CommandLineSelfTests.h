#pragma once
// Built-in self-tests of the command-line questions.

#include "foundation/text/program/CommandLineCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The checks behind the tests, over any case list, so that their reports can be tested.
BOOL CheckFilenameParameterCases(std::span<const FilenameParameterCase> cases);
BOOL CheckGetParamCases(std::span<const GetParamCase> cases);
BOOL CheckStringParamCases(std::span<const StringParamCase> cases);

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

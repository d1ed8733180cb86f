#pragma once
// Built-in self-tests of the number, colour and locale texts.

#include "foundation/text/numbers/NumberTextCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The checks behind the tests, over any case list, so that their reports can be tested.
BOOL CheckIsNumberCases(std::span<const IsNumberCase> cases, CSelfTest& test);
BOOL CheckDoubleShortStrCases(std::span<const DoubleTextCase> cases);
// The case at kInvalidHexCharacterCase is reported as the test of invalid characters.
BOOL CheckHexStringCases(std::span<const HexTextCase> cases, int (*read)(CString));

class CTest_IntStr : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_DoubleShortStr : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_DoubleStrPoint : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_TestDoubleStrPoint : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_DoubleToTimeStr : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ExcelColumnStr : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_TextExcelColumnStr : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_HexStringToInt : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_HexStringToLong : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_IsNumber : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_RoundDouble : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_RoundDoubleNk : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Locale : public CSelfTest
{
public:
    BOOL Test();
};

class CTest__atof : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_rgb : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_PaletteFarbe : public CSelfTest
{
public:
    BOOL Test();
};

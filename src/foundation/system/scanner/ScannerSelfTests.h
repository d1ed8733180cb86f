#pragma once
// Built-in self-tests of the text scanner. Each shows the failure text of its first
// failed case in a message box ("Testfall 1 fehlgeschlagen: Leerer String") and
// answers FALSE; none stores a failure text.

#include "foundation/system/scanner/ScannerCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The checks behind CTest_CountChar and CTest_LookWord, over any case list, so that
// their reports can be tested.
BOOL CheckCountCharCases(std::span<const CountCharCase> cases);
BOOL CheckLookWordCases(std::span<const LiteralMatchCase> cases);

class CTest_CountChar : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ErrorCol : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ErrorLine : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_ExistsId : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_FromFile : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetChar : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetInteger : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetLine : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetNextChars : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetUntil : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetUntilEof : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetUntilNotBlank : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_GetWord : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_IsAlpha : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_IsNext : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_IsNextWord : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_LookNextChars : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_LookWord : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_MoveToNextWord : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_MoveToWord : public CSelfTest
{
public:
    BOOL Test();
};

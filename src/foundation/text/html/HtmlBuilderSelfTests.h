#pragma once
// Built-in self-tests of the HTML text builder and of the body and tag helpers.

#include "foundation/text/html/HtmlBuilderCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The checks behind CTest_Add, CTest_Begin and CTest_HTMLStr over any case list, so
// that their reports can be tested: the first failing case is shown as
// "Fehler: Testfall <n> fehlgeschlagen." with its number from 1.
BOOL CheckHtmlAddCases(std::span<const HtmlAddCase> cases);
BOOL CheckHtmlBeginCases(std::span<const HtmlBeginCase> cases);
BOOL CheckHTMLStrCases(std::span<const HTMLStrCase> cases);

class CTest_Add : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Begin : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_HTMLStr : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_HtmlString : public CSelfTest
{
public:
    BOOL Test();
};

#pragma once
// Built-in self-tests of the HTML and identifier texts.

#include "foundation/text/html/HtmlTextCases.h"
#include "foundation/text/selftest/SelfTest.h"

#include <span>

class CTest_HTMLToPlainTxt : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Test_BezeichnerStr : public CSelfTest
{
public:
    BOOL Test();
};

// The check of CTest_HTMLToPlainTxt over any case list: shows the first failing case
// with its input, expected and received text and answers FALSE.
BOOL CheckHTMLToPlainTxtCases(std::span<const TextConversionCase> cases);

#pragma once
// The cases of the HTML and identifier texts, run both by the built-in self-tests and
// by the unit tests.

#include "platform/CString.h"

#include <span>

struct TextConversionCase
{
    const wchar_t* input;
    const wchar_t* expected;
};

std::span<const TextConversionCase> HTMLToPlainTxtCases();
std::span<const TextConversionCase> BezeichnerStrCases();

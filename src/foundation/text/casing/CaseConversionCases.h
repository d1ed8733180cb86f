#pragma once
// The cases of the case mapping, shared by the built-in self-tests and the unit tests.

#include <span>

struct CaseMappingCase
{
    const wchar_t* text;
    const wchar_t* expected;
};

std::span<const CaseMappingCase> LowStringCases();
std::span<const CaseMappingCase> ToLowerCases();
std::span<const CaseMappingCase> ToUpperCases();

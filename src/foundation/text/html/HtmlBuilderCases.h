#pragma once
// The cases of the HTML text builder and of the body and tag helpers, shared by the
// built-in self-tests and the unit tests.

#include "platform/WinTypes.h"

#include <span>

struct HtmlAddCase
{
    const wchar_t* tag;
    const wchar_t* content;
    const wchar_t* attributes;
    const wchar_t* expected;
};

struct HtmlBeginCase
{
    const wchar_t* tag;
    const wchar_t* attributes;
    const wchar_t* expected;
};

struct HTMLStrCase
{
    const wchar_t* text;
    BOOL quotes;
    BOOL lineEnds;
    const wchar_t* expected;
};

struct HtmlBodyCase
{
    const wchar_t* html;
    const wchar_t* expected;
};

struct RemoveHtmlTagCase
{
    const wchar_t* html;
    const wchar_t* tag;
    const wchar_t* expected;
};

std::span<const HtmlAddCase> HtmlAddCases();
std::span<const HtmlBeginCase> HtmlBeginCases();
std::span<const HTMLStrCase> HTMLStrCases();
std::span<const HtmlBodyCase> HtmlBodyCases();
std::span<const RemoveHtmlTagCase> RemoveHtmlTagCases();

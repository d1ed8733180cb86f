#pragma once
// The cases of the code-page conversions and the URL encoding, shared by the built-in
// self-tests and the unit tests. ANSI texts are Windows-1252 bytes.

#include "platform/CString.h"

#include <span>

struct UrlEncodingCase
{
    const wchar_t* text;
    const wchar_t* expected;
};

struct AnsiToWideCase
{
    const char* ansi;
    const wchar_t* wide;
};

std::span<const UrlEncodingCase> StrToHTTPCases();
// ANSI texts that survive the way into UTF-8 and back.
std::span<const char* const> AnsiRoundTripTexts();
std::span<const AnsiToWideCase> AnsiThroughUtf8Cases();
// The wide text that survives the way into UTF-8 and back.
extern const wchar_t* const kUnicodeRoundTripText;
// Twelve characters copied into a new buffer of 13 units.
extern const wchar_t* const kUmlautCopyText;

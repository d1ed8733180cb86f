/*
 * Fixed inputs and results for URL encoding and for conversions between ANSI, UTF-8 and wide text,
 * handed out as spans over static arrays.
 */
#include "foundation/text/encodings/CodePageCases.h"

namespace
{
// A blank becomes a plus sign, and ! becomes %21, its code in hexadecimal.
const UrlEncodingCase kStrToHTTP[] = {
    {L"Hello123", L"Hello123"},
    {L"Hello World", L"Hello+World"},
    {L"Hello!", L"Hello%21"},
    {L"file.txt", L"file.txt"},
    {L"File Name!", L"File+Name%21"},
    {L"", L""},
    {L"@#$%^&*()", L"%40%23%24%25%5E%26%2A%28%29"},
};

const char* const kAnsiRoundTrip[] = {
    "Hallo Welt!",
    "\xE4\xF6\xFC\xC4\xD6\xDC\xDF",
    " Hola Mundo!",
};

// The literal for Mädchen is split after E4, because the hex escape would otherwise take in the d.
const AnsiToWideCase kAnsiThroughUtf8[] = {
    {"Hello World", L"Hello World"},
    {"\xC4pfel", L"Äpfel"},
    {"M\xE4""dchen", L"Mädchen"},
};
} // namespace

const wchar_t* const kUnicodeRoundTripText = L"abcdef äüö";
const wchar_t* const kUmlautCopyText = L"123456789äüö";

std::span<const UrlEncodingCase> StrToHTTPCases() { return kStrToHTTP; }
std::span<const char* const> AnsiRoundTripTexts() { return kAnsiRoundTrip; }
std::span<const AnsiToWideCase> AnsiThroughUtf8Cases() { return kAnsiThroughUtf8; }

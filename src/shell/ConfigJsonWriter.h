#pragma once
// How the program writes JSON texts (the settings file, the AI server's requests): JSON
// strings and the hexadecimal form of binary values.

#include "platform/WinTypes.h"

#include <string>
#include <vector>

// The UTF-8 text as a JSON string: the short escapes for backspace, tab, line feed, form
// feed, carriage return, double quote and backslash, "\u%04x" for the other bytes below
// 32; every other byte, "/" and non-ASCII included, as it is.
std::string QuoteJsonString(const std::string& utf8);
// The same without the enclosing quotes.
std::string EscapeJsonString(const std::string& utf8);

// Two upper-case hexadecimal digits per byte.
std::string BytesToHex(const std::vector<BYTE>& bytes);
// Digits of either case in pairs; an odd count or any other character fails.
bool HexToBytes(const std::string& hex, std::vector<BYTE>& bytes);

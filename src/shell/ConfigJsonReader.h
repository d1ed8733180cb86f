#pragma once
// The settings store's own JSON reader, strict to JSON's grammar. White space is blank,
// tab, line feed and carriage return only; strings hold no raw control characters
// (below 0x20); numbers are "-"?, then "0" or digits without a leading zero, then an
// optional fraction and exponent, each with at least one digit, and are read in the C
// locale whatever the process locale; "\u" escapes become UTF-8, a surrogate pair one
// character. Each parser answers whether it read a well-formed value at the cursor and
// moves the cursor behind it; a value parser stops where its value ends and leaves the
// rest to its caller. On a refusal the cursor stands where the text stops being JSON:
// on the byte that cannot stand there, or behind an escape that names no character.

#include "shell/ConfigJsonValue.h"

#include <string>

// Deeper nesting fails, so that no file can exhaust the stack.
constexpr int MaxJsonNesting = 256;

// Where the reader stands in a text; the text must outlive the cursor.
struct ConfigJsonCursor
{
    explicit ConfigJsonCursor(const std::string& text) : pos(text.c_str()), end(text.c_str() + text.size()) {}

    const char* pos;
    const char* end;
    int depth = 0;
};

void SkipJsonWhiteSpace(ConfigJsonCursor& cursor);

bool ParseJsonValue(ConfigJsonCursor& cursor, ConfigJsonValue& value);
// The cursor stands on the opening double quote; the text comes out as UTF-8 bytes.
bool ParseJsonString(ConfigJsonCursor& cursor, std::string& text);
bool ParseJsonNumber(ConfigJsonCursor& cursor, double& number);
// The cursor stands on the opening bracket or brace.
bool ParseJsonArray(ConfigJsonCursor& cursor, ConfigJsonValue& value);
bool ParseJsonObject(ConfigJsonCursor& cursor, ConfigJsonValue& value);

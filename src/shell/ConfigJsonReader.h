#pragma once
// The settings store's own JSON reader. White space is blank, tab, line feed and
// carriage return only; numbers are read in the C locale whatever the process locale;
// "\u" escapes become UTF-8, a surrogate pair one character. Each parser answers
// whether it read a well-formed value at the cursor and moves the cursor behind it.

#include "shell/ConfigJsonValue.h"

#include <string>

// Deeper nesting fails, so that no file can exhaust the stack.
constexpr int MaxJsonNesting = 256;

// Where the reader stands in a text; the text must outlive the cursor.
struct ConfigJsonCursor
{
    explicit ConfigJsonCursor(const std::string& text) : pos(text.c_str()), end(text.c_str() + text.size()) {}

    // A zero byte stands behind end, as the C library's number reading needs.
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

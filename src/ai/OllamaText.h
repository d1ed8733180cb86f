#pragma once
// The byte rules of the model server's bodies: UTF-8 out of and back into wide text,
// the escaping of a JSON string value and the reading of one string member. The reader
// is deliberately small: it finds the first member of that name anywhere in the body,
// which is all the server's replies need.

#include "platform/CString.h"

#include <string>

// An empty text gives no bytes.
std::string WideToUtf8(const CString& text);
// Strict UTF-8, else Windows-1252 byte by byte.
CString Utf8ToWide(const std::string& bytes);

// The UTF-8 value of the first string member with that key; empty when there is none.
// A \u escape gives one code point: a valid surrogate pair joins, a lone surrogate is
// U+FFFD.
std::string JsonFindStringValue(const std::string& body, const std::string& key);

#pragma once
// Conversions between wide text and the two 8-bit forms met at the program's edges:
// ANSI (Windows-1252, default character '?') and UTF-8. Every result ends where the
// source has its first NUL.

#include "platform/CString.h"

#include <string>

std::string ToStdString(CString text);
CString FromStdString(std::string text);
CStringA ConvertMultiByteToUTF8(const std::string& ansi);
CStringA ConvertUnicodeToUTF8(const CString& text);
// Invalid UTF-8 anywhere makes the whole result empty.
CString ConvertUTF8ToUnicode(const CStringA& utf8);

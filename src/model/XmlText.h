#pragma once
// The one conversion between the program's wide texts and the 8-bit texts that the
// XML library holds. The XML library's side is UTF-8, so no character is lost.

#include "platform/CString.h"

#include <string>

std::string ToXmlText(const CString& text);
// Valid UTF-8 reads as UTF-8; any other bytes read as Windows-1252, the form in which
// older files and clipboard texts were written. Null gives the empty text.
CString FromXmlText(const char* text);

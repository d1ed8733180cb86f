#pragma once
// The one place where the program hands a text to the XML library to parse. The library
// reads as many bytes as a UTF-8 lead byte announces, even past the end of the text, so
// the text it is given ends at its first zero byte and with complete sequences.

#include "platform/CString.h"

#include <string>

class TiXmlDocument;

// Parses the bytes as UTF-8; an incomplete sequence at their end is dropped first.
// Files are read into bytes and parsed here, never through the library's own loading.
// True when the library reports no error.
bool ParseXml(TiXmlDocument& document, std::string bytes);
// The text in its UTF-8 form, which only holds complete sequences.
bool ParseXml(TiXmlDocument& document, const CString& text);

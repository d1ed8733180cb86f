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

// The library parses nested elements recursively, as do the record readers, so a text
// from outside the program (clipboard, drop) is scanned first and refused when its
// elements nest deeper than this.
constexpr int MaxPastedXmlDepth = 256;
// Whether elements of the text nest deeper than maxDepth. Comments, CDATA sections,
// declarations, processing instructions and quoted attribute values are passed over.
bool XmlNestsDeeperThan(const std::string& bytes, int maxDepth);

#pragma once
// The record element of a text pasted or dropped from any program: the text is parsed as
// XML (UTF-8, ParseXml) unless its elements nest deeper than MaxPastedXmlDepth, and the
// record's element is looked for only under the document's first element.

#include "platform/CString.h"

class TiXmlDocument;
class TiXmlElement;

// The first child element of that name under the first element; null when the text nests
// too deep, does not parse or holds no such element there. The element belongs to the
// document.
TiXmlElement* ParsePastedRecordElement(TiXmlDocument& document, const CString& text,
                                       const CString& elementName);

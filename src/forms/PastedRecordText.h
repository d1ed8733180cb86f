#pragma once
// The record element of a text pasted or dropped from any program, by the projects' one
// reading of such texts (project/RecordXmlText.h), for an element name held as text.

#include "platform/CString.h"

class TiXmlDocument;
class TiXmlElement;

// The first child element of that name under the first element; null when the text nests
// too deep, does not parse or holds no such element there. The element belongs to the
// document.
TiXmlElement* ParsePastedRecordElement(TiXmlDocument& document, const CString& text,
                                       const CString& elementName);

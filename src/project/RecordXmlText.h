#pragma once
// Record XML as it comes from the clipboard: the text parsed as one document, and the
// record's element looked for only under the first top-level element.

#include "platform/CString.h"

class TiXmlDocument;
class TiXmlElement;

// The first child element of that name under the document's first element, or null
// when the text does not parse or holds no such element there. Later top-level
// elements are not looked at. The element belongs to the document.
TiXmlElement* FirstChildOfFirstElement(TiXmlDocument& document, const CString& text, const char* elementName);

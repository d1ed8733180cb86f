#pragma once
// Record XML as it comes from the clipboard or a drop: the text parsed as one document
// (UTF-8, ParseXml) unless its elements nest deeper than MaxPastedXmlDepth, and the
// record's element looked for only under the first top-level element.

#include "platform/CString.h"

#include <memory>
#include <tinyxml.h>

class CTreeEntry;

// The first child element of that name under the document's first element, or null
// when the text nests too deep, does not parse or holds no such element there. Later top-level
// elements are not looked at. The element belongs to the document.
TiXmlElement* FirstChildOfFirstElement(TiXmlDocument& document, const CString& text, const char* elementName);

// A new record of that class read from that element, not yet in any list; the caller
// owns it. Null when the element is not there.
template <class Record>
Record* ReadRecordFromXmlText(const CString& text, const char* elementName, CTreeEntry* pParent)
{
    TiXmlDocument document;
    TiXmlElement* pElement = FirstChildOfFirstElement(document, text, elementName);
    if (pElement == nullptr)
        return nullptr;
    auto pRecord = std::make_unique<Record>();
    pRecord->LoadFromXML(pElement, pParent);
    return pRecord.release(); // the caller's
}

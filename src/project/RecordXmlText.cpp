#include "project/RecordXmlText.h"

#include "model/XmlParse.h"
#include "model/XmlText.h"

#include <tinyxml.h>

TiXmlElement* FirstChildOfFirstElement(TiXmlDocument& document, const CString& text, const char* elementName)
{
    // The text comes from another program: the library and the record readers recurse
    // once per nesting level, so a deep text would overflow the stack.
    std::string bytes = ToXmlText(text);
    if (XmlNestsDeeperThan(bytes, MaxPastedXmlDepth) || !ParseXml(document, std::move(bytes)))
        return nullptr;
    TiXmlElement* pFirst = document.FirstChildElement();
    return pFirst != nullptr ? pFirst->FirstChildElement(elementName) : nullptr;
}

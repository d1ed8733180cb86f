#include "forms/PastedRecordText.h"

#include "model/XmlParse.h"
#include "model/XmlText.h"

#include <string>
#include <tinyxml.h>

TiXmlElement* ParsePastedRecordElement(TiXmlDocument& document, const CString& text,
                                       const CString& elementName)
{
    std::string bytes = ToXmlText(text);
    if (XmlNestsDeeperThan(bytes, MaxPastedXmlDepth) || !ParseXml(document, std::move(bytes)))
        return nullptr;
    TiXmlElement* pFirst = document.FirstChildElement();
    return pFirst != nullptr ? pFirst->FirstChildElement(ToXmlText(elementName).c_str()) : nullptr;
}

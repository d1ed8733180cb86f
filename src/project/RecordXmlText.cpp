#include "project/RecordXmlText.h"

#include "model/XmlText.h"

#include <tinyxml.h>

TiXmlElement* FirstChildOfFirstElement(TiXmlDocument& document, const CString& text, const char* elementName)
{
    document.Parse(ToXmlText(text).c_str());
    if (document.Error())
        return nullptr;
    TiXmlElement* pFirst = document.FirstChildElement();
    return pFirst != nullptr ? pFirst->FirstChildElement(elementName) : nullptr;
}

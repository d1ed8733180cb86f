/*
 * Converts the element name to XML text and leaves parsing and searching to
 * FirstChildOfFirstElement.
 */
#include "forms/PastedRecordText.h"

#include "model/XmlText.h"
#include "project/RecordXmlText.h"

TiXmlElement* ParsePastedRecordElement(TiXmlDocument& document, const CString& text,
                                       const CString& elementName)
{
    return FirstChildOfFirstElement(document, text, ToXmlText(elementName).c_str());
}

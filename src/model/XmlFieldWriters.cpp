/*
 * Writes a record's fields into its XML element and leaves out values that the reader supplies as
 * the default. Flags, integers and dates end in one helper that sets an attribute, while texts are
 * escaped and added as child elements. Writer and reader must be given the same default, or an
 * omitted value comes back as another one.
 */
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/splitting/EscapedText.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "model/XmlFields.h"
#include "model/XmlText.h"

#include <tinyxml.h>

namespace
{
void SetAttributeText(TiXmlElement* pElement, const CString& name, const CString& value)
{
    pElement->SetAttribute(ToXmlText(name), ToXmlText(value));
}
} // namespace

void XmlWriteBool(TiXmlElement* pElement, const CString& fieldName, int value, int defaultValue)
{
    // Compared as numbers, so a value of 2 with the default 1 is still written, as "Y".
    if (pElement == nullptr || value == defaultValue)
        return;
    SetAttributeText(pElement, fieldName, value != 0 ? L"Y" : L"N");
}

void XmlWriteInt(TiXmlElement* pElement, const CString& fieldName, int value, int defaultValue)
{
    if (pElement == nullptr || value == defaultValue)
        return;
    SetAttributeText(pElement, fieldName, IntStr(value, 0));
}

void XmlWriteDate(TiXmlElement* pElement, const CString& fieldName, const COleDateTime& date)
{
    // A null or invalid date leaves no attribute, so it reads back as the reader's default.
    if (pElement == nullptr || date.GetStatus() != COleDateTime::valid)
        return;
    SetAttributeText(pElement, fieldName, FormatDate(date));
}

void XmlWriteText(TiXmlNode* pNode, const CString& fieldName, const CString& value, const CString& defaultValue)
{
    if (pNode == nullptr || value == defaultValue)
        return;
    auto* pField = new TiXmlElement(ToXmlText(fieldName)); // owned by the node
    // Appends without looking for an earlier element of that name. XmlReadString takes the first
    // one, so a field should be written once per node.
    pNode->LinkEndChild(pField);
    pField->LinkEndChild(new TiXmlText(ToXmlText(EscapeText(value))));
}

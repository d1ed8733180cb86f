/*
 * Reads typed values out of a record's XML element. Integers and dates share one template that
 * finds the text, attribute first and child element second, and hands it to a parser. The default
 * stands in only when neither is found, so a text that is found but means nothing gives the
 * parser's own result. Flags search in the same order but unescape the child's text; texts look at
 * the child element alone.
 */
#include "foundation/system/dates/DateParsing.h"
#include "foundation/text/splitting/EscapedText.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "model/XmlFields.h"
#include "model/XmlText.h"

#include <tinyxml.h>

namespace
{
// A missing attribute reads as the empty text.
CString AttributeText(const TiXmlElement* pElement, const CString& name)
{
    return FromXmlText(pElement->Attribute(ToXmlText(name).c_str()));
}

const TiXmlElement* FieldElement(const TiXmlElement* pElement, const CString& name)
{
    return pElement->FirstChildElement(ToXmlText(name).c_str());
}

// The text of the field's child element when its first child is a text node.
CString ElementText(const TiXmlElement* pFieldElement)
{
    // GetText answers null for an element that is empty or starts with another node; FromXmlText
    // makes that the empty text.
    return FromXmlText(pFieldElement->GetText());
}

// The attribute when it is not empty, else the child element's text; FALSE with neither.
BOOL FindFieldText(const TiXmlElement* pElement, const CString& name, CString& text)
{
    text = AttributeText(pElement, name);
    if (!text.IsEmpty())
        return TRUE;
    const TiXmlElement* pField = FieldElement(pElement, name);
    if (pField == nullptr)
        return FALSE;
    // The child element counts as found even when its text is empty, so the parser then gets the
    // empty text and the default is not used.
    text = ElementText(pField);
    return TRUE;
}

template <typename T, typename Parse>
void ReadAttributeOrElement(const TiXmlElement* pElement, const CString& fieldName, T& result,
                            const T& defaultValue, Parse parse)
{
    CString text;
    // The null test must stay first, as FindFieldText uses the element without testing it.
    if (pElement == nullptr || !FindFieldText(pElement, fieldName, text))
    {
        result = defaultValue;
        return;
    }
    result = parse(text);
}
} // namespace

void XmlReadBool(const TiXmlElement* pElement, const CString& fieldName, int& result, int defaultValue)
{
    if (pElement == nullptr)
    {
        result = defaultValue;
        return;
    }
    CString text = AttributeText(pElement, fieldName);
    if (text.IsEmpty())
    {
        const TiXmlElement* pField = FieldElement(pElement, fieldName);
        if (pField == nullptr)
        {
            result = defaultValue;
            return;
        }
        text = UnescapeText(ElementText(pField));
    }
    // A child element without text gives the zero character and so reads as 0, not as the default.
    // "Yes" and "1" read as 1, "true" as 0.
    const wchar_t first = text.IsEmpty() ? L'\0' : text[0];
    result = (first == L'1' || first == L'Y' || first == L'J' || first == L'y') ? 1 : 0;
}

void XmlReadDate(const TiXmlElement* pElement, const CString& fieldName, COleDateTime& result,
                 const COleDateTime& defaultValue)
{
    ReadAttributeOrElement(pElement, fieldName, result, defaultValue, ParseDate);
}

void XmlReadDateTime(const TiXmlElement* pElement, const CString& fieldName, COleDateTime& result,
                     const COleDateTime& defaultValue)
{
    ReadAttributeOrElement(pElement, fieldName, result, defaultValue, ParseDateTime);
}

void XmlReadInt(const TiXmlElement* pElement, const CString& fieldName, int& result, int defaultValue)
{
    // An attribute "12" gives 12 whatever the child element says; an empty attribute counts as
    // missing, and the child element is read instead.
    ReadAttributeOrElement(pElement, fieldName, result, defaultValue, StrToInt);
}

void XmlReadString(const TiXmlElement* pElement, const CString& fieldName, CString& result,
                   const CString& defaultValue)
{
    const TiXmlElement* pField = pElement != nullptr ? FieldElement(pElement, fieldName) : nullptr;
    // A child element without text still counts as a value, so the default is given only when the
    // child or the whole element is missing.
    result = pField != nullptr ? UnescapeText(ElementText(pField)) : defaultValue;
}

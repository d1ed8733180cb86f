// The XML element of a note. The id is not part of it: it belongs to the document
// that numbers the record.

#include "model/ClockDate.h"
#include "model/DataNote.h"
#include "model/ObjectFactory.h"
#include "model/XmlFields.h"
#include "model/XmlText.h"

#include <tinyxml.h>

namespace
{
// The name must stay equal to GetTypeName, which SaveToXML writes as the TypeOf attribute.
const TreeObjectTypeRegistration<CDataNote> registration(L"DataNote");
} // namespace

int CDataNote::LoadFromXML(TiXmlElement* pElement)
{
    if (pElement == nullptr)
        return 0;
    // Read once, so that all dates falling back to it hold the same moment.
    const COleDateTime now = CurrentClockDate();
    XmlReadDate(pElement, L"Erstellt_am", m_Erstellt_am, now);
    XmlReadDate(pElement, L"erstellt_von", m_erstellt_von, now);
    XmlReadDate(pElement, L"geandert_von", m_geandert_von, now);
    XmlReadDate(pElement, L"letzte_Anderung", m_letzte_Anderung, now);
    CString kind;
    XmlReadString(pElement, L"ObjectTyp", kind, CString());
    // Goes through the setter because the text lives in the optional parts: "DataNote" needs none,
    // while an empty kind is kept as the note's own.
    SetObjectTyp(kind);
    CString place;
    XmlReadString(pElement, L"Speicherort", place, CString());
    SetSpeicherort(place);
    XmlReadInt(pElement, L"Station", m_Station, 0);
    return 1;
}

int CDataNote::SaveToXML(TiXmlNode* pParent, const CString& elementName)
{
    if (pParent == nullptr)
        return 0;
    auto* pElement = new TiXmlElement(ToXmlText(elementName)); // owned by the parent
    // LinkEndChild links this very element, not a copy, so the pointer can still be filled below.
    pParent->LinkEndChild(pElement);
    // An element named "DataNote" tells its type by its name; under another name TypeOf carries
    // it.
    if (elementName != GetTypeName())
        pElement->SetAttribute("TypeOf", ToXmlText(GetTypeName()));
    XmlWriteDate(pElement, L"Erstellt_am", m_Erstellt_am);
    XmlWriteDate(pElement, L"erstellt_von", m_erstellt_von);
    XmlWriteDate(pElement, L"geandert_von", m_geandert_von);
    XmlWriteDate(pElement, L"letzte_Anderung", m_letzte_Anderung);
    // The empty text and the 0 below are the same defaults LoadFromXML passes; change both sides
    // together.
    XmlWriteText(pElement, L"ObjectTyp", GetObjectTyp(), CString());
    XmlWriteText(pElement, L"Speicherort", GetSpeicherort(), CString());
    XmlWriteInt(pElement, L"Station", m_Station, 0);
    return 1;
}

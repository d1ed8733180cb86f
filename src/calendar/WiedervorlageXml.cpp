// The follow-up's XML element and its clipboard form.

#include "calendar/Wiedervorlage.h"

#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "platform/OleDataObject.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "shell/RecordClipboardFormats.h"

#include <tinyxml.h>

namespace
{
// Passed for both times when saving and when loading; the two sides have to agree on it.
const CString DefaultTime = L"12:00";

// The status is set explicitly so that a missing date is marked as invalid and not taken for a
// real day. GetFieldText then writes "Invalid DateTime" for it in "Termin".
COleDateTime UnsetDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}
} // namespace

// Adds one child element for the record below the given element. The field names must match those
// in LoadFromXML, or a saved value is not found again.
int CWiedervorlage::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    TiXmlElement* pOwn = NewRecordXmlElement(typeName, GetTypeName()); // owned by pElement below
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
    XmlWriteDate(pOwn, L"Datum", m_Datum);
    XmlWriteText(pOwn, L"Zeit", m_Zeit, DefaultTime);
    XmlWriteText(pOwn, L"Bemerkung", m_Bemerkung, CString());
    XmlWriteBool(pOwn, L"erledigt", m_erledigt, 0);
    XmlWriteDate(pOwn, L"Datum_erledigt", m_Datum_erledigt);
    XmlWriteText(pOwn, L"Zeit_erledigt", m_Zeit_erledigt, DefaultTime);
    pElement->LinkEndChild(pOwn);
    return 1;
}

// Expects the record's own element, the one SaveToXML links in, and not the element around it.
int CWiedervorlage::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    SetParent(pParent);
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, CString());
    XmlReadDate(pElement, L"Datum", m_Datum, UnsetDate());
    XmlReadString(pElement, L"Zeit", m_Zeit, DefaultTime);
    XmlReadString(pElement, L"Bemerkung", m_Bemerkung, CString());
    XmlReadBool(pElement, L"erledigt", m_erledigt, 0);
    XmlReadDate(pElement, L"Datum_erledigt", m_Datum_erledigt, UnsetDate());
    XmlReadString(pElement, L"Zeit_erledigt", m_Zeit_erledigt, DefaultTime);
    // Runs last, when the parent and all the fields above are set.
    OnRead();
    return 1;
}

// Gives null without a data object or when its text in the follow-up format cannot be read. The
// null test comes first, so ReadDataObjectText is not called without an object.
CWiedervorlage* CWiedervorlage::FromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    CString text;
    if (pDataObject == nullptr || !ReadDataObjectText(pDataObject, static_cast<CLIPFORMAT>(g_cfWiedervorlage), text))
        return nullptr;
    return ReadRecordFromXmlText<CWiedervorlage>(text, "Wiedervorlage", pParent);
}

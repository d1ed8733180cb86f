/*
 * Saves and restores a record with a single text, as a binary image and as an XML element, and
 * registers the type under the name by which the object factory creates it.
 */
#include "TestWiedervorlage.h"

#include "model/ObjectFactory.h"
#include "model/XmlFields.h"
#include "model/XmlText.h"
#include "platform/Archive.h"

#include <tinyxml.h>

IMPLEMENT_SERIAL(CWiedervorlage, CTreeEntry, 1)

namespace
{
const TreeObjectTypeRegistration<CWiedervorlage> registration(L"Wiedervorlage");
}

void CWiedervorlage::Serialize(CArchive& ar)
{
    // Both branches must keep the same order, version before text. The version is read only to
    // step past it; its value decides nothing.
    if (ar.IsStoring())
        ar << 1 << m_Bezeichnung;
    else
    {
        int version = 0;
        ar >> version >> m_Bezeichnung;
    }
}

int CWiedervorlage::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    auto* pOwn = new TiXmlElement(ToXmlText(typeName)); // owned by pElement
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
    pElement->LinkEndChild(pOwn);
    return 1;
}

int CWiedervorlage::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    SetParent(pParent);
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, CString());
    return 1;
}

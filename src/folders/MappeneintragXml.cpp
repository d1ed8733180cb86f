// The binder entry's XML element and its clipboard form, the twins of the binder's.

#include "folders/Mappeneintrag.h"

#include "folders/RecordPaste.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "platform/OleDataObject.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "shell/RecordClipboardFormats.h"

#include <tinyxml.h>

namespace
{
// Returns the entry as CTreeEntry*, the form in which PasteRecordAfter and CanPasteRecord are
// handed their reader; a pointer to a function returning CMappeneintrag* would be a different
// type.
CTreeEntry* ReadMappeneintrag(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return PasteMappeneintrag(pDataObject, pParent);
}
} // namespace

// Takes the parent element and appends a new one to it; a null parent gives 0 before anything is
// allocated.
int CMappeneintrag::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    TiXmlElement* pOwn = NewRecordXmlElement(typeName, GetTypeName()); // owned by pElement below
    // The field names here must match those in LoadFromXML, or a field is lost between writing and
    // reading.
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
    XmlWriteText(pOwn, L"Kommentar", m_Kommentar, CString());
    XmlWriteText(pOwn, L"Dateiname", m_Dateiname, CString());
    pElement->LinkEndChild(pOwn);
    return 1;
}

// Unlike SaveToXML, this takes the entry's own element, not its parent; on null the entry keeps
// its parent and texts.
int CMappeneintrag::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    SetParent(pParent);
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, CString());
    XmlReadString(pElement, L"Kommentar", m_Kommentar, CString());
    XmlReadString(pElement, L"Dateiname", m_Dateiname, CString());
    return 1;
}

CMappeneintrag* PasteMappeneintrag(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return ReadMappeneintragFromDataObject(pDataObject, pParent);
}

// Null when the data object yields no text in the entry's format; nothing is parsed then.
CMappeneintrag* ReadMappeneintragFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    CString text;
    if (!ReadDataObjectText(pDataObject, static_cast<CLIPFORMAT>(g_cfMappeneintrag), text))
        return nullptr;
    return ParseMappeneintragXml(text, "Mappeneintrag", pParent);
}

CMappeneintrag* ParseMappeneintragXml(const CString& text, const char* elementName, CTreeEntry* pParent)
{
    return ReadRecordFromXmlText<CMappeneintrag>(text, elementName, pParent);
}

int PasteMappeneintragAfter(COleDataObject* pDataObject, CMappeneintrag* pEntry)
{
    return PasteRecordAfter(pDataObject, pEntry, ReadMappeneintrag);
}

// Goes through the same reader as PasteMappeneintragAfter; the format passed here must stay the
// one ReadMappeneintragFromDataObject asks for.
BOOL CanPasteMappeneintrag(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pEntry,
                           CTreeEntry* pParent, int& answer)
{
    return CanPasteRecord(pDataObject, pDocument, pEntry, pParent, g_cfMappeneintrag, ReadMappeneintrag, answer);
}

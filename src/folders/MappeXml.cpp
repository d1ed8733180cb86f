// The binder's XML element and its clipboard form.

#include "folders/Mappe.h"

#include "folders/Mappeneintrag.h"
#include "folders/RecordPaste.h"
#include "model/TreeDocument.h"
#include "model/XmlChildReaders.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "platform/OleDataObject.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "shell/RecordClipboardFormats.h"

#include <tinyxml.h>

namespace
{
// The reader handed to PasteRecordAfter and CanPasteRecord; it returns the base type, so the same
// form can serve other records.
CTreeEntry* ReadMappe(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return PasteMappe(pDataObject, pParent);
}
} // namespace

int CMappe::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    TiXmlElement* pOwn = NewRecordXmlElement(typeName, GetTypeName()); // owned by pElement below
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
    XmlWriteText(pOwn, L"Kommentar", m_Kommentar, CString());
    SaveXmlChildEntries(m_pEintraege, pOwn, L"Mappeneintrag");
    // LinkEndChild takes over the finished element without copying it, so it must not be deleted
    // here.
    pElement->LinkEndChild(pOwn);
    return 1;
}

int CMappe::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    // The parent is in place before FindTreeDocument(this) is called below, so a search that
    // climbs the parents has a way up.
    SetParent(pParent);
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, CString());
    XmlReadString(pElement, L"Kommentar", m_Kommentar, CString());
    ReadXmlChildEntries(pElement, L"Mappeneintrag", m_pEintraege, FindTreeDocument(this), this);
    // Runs over the whole list. The cast gives null for an empty slot or an object of another
    // class, and such a slot is passed over.
    for (INT_PTR i = 0; i < m_pEintraege->GetSize(); ++i)
        if (auto* pEntry = DYNAMIC_DOWNCAST(CMappeneintrag, m_pEintraege->GetAt(i)))
            pEntry->AfterRead();
    return 1;
}

// Reading goes down in steps: this passes on to ReadMappeFromDataObject, which fetches the text
// and gives it to ParseMappeXml with the element name "Mappe". A null from a lower step comes back
// unchanged.
CMappe* PasteMappe(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return ReadMappeFromDataObject(pDataObject, pParent);
}

CMappe* ReadMappeFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    CString text;
    if (!ReadDataObjectText(pDataObject, static_cast<CLIPFORMAT>(g_cfMappe), text))
        return nullptr;
    return ParseMappeXml(text, "Mappe", pParent);
}

CMappe* ParseMappeXml(const CString& text, const char* elementName, CTreeEntry* pParent)
{
    return ReadRecordFromXmlText<CMappe>(text, elementName, pParent);
}

int PasteMappeAfter(COleDataObject* pDataObject, CMappe* pMappe)
{
    return PasteRecordAfter(pDataObject, pMappe, ReadMappe);
}

BOOL CanPasteMappe(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pTarget,
                   CTreeEntry* pParent, int& answer)
{
    // Only the format and the reader are particular to binders; the decision is made in
    // CanPasteRecord and comes back through answer, which counts only with a TRUE result.
    return CanPasteRecord(pDataObject, pDocument, pTarget, pParent, g_cfMappe, ReadMappe, answer);
}

// The project's XML element and its clipboard form.

#include "project/Projekt.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/TreeDocument.h"
#include "model/XmlChildReaders.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "project/Verzeichnis.h"
#include "shell/RecordClipboardFormats.h"

#include <tinyxml.h>

int CProjekt::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    TiXmlElement* pOwn = NewRecordXmlElement(typeName, GetTypeName()); // owned by pElement below
    // LoadFromXML passes the same default name; the two must stay alike, or writing and reading
    // would disagree about it.
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, LoadResString(ProjektDefaultNameId));
    for (INT_PTR i = 0; i < m_pVerzeichnisse->GetSize(); ++i)
    {
        // The list may also hold session servers, which SerializeArchives lets through; they are
        // skipped here and do not reach the XML.
        if (auto* pArchive = DYNAMIC_DOWNCAST(CVerzeichnis, m_pVerzeichnisse->GetAt(i)))
            pArchive->SaveToXML(pOwn, L"Verzeichnis");
    }
    pElement->LinkEndChild(pOwn);
    return 1;
}

int CProjekt::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    // The parent is set before FindTreeDocument looks for the document that is passed on to the
    // archives.
    SetParent(pParent);
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, LoadResString(ProjektDefaultNameId));
    // Nothing is deleted from the list beforehand; ReadRecordFromXmlText calls this on a newly
    // made project, whose list is still empty.
    ReadXmlChildEntries(pElement, L"Verzeichnis", m_pVerzeichnisse, FindTreeDocument(this), this);
    return 1;
}

CProjekt* ReadProjektFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    CString text;
    // Without a text in the project format there is nothing to parse, and the caller gets null.
    if (!ReadDataObjectText(pDataObject, static_cast<CLIPFORMAT>(g_cfProjekt), text))
        return nullptr;
    return ReadRecordFromXmlText<CProjekt>(text, "Projekt", pParent);
}

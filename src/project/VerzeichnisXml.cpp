// The archive's XML element and its clipboard form.

#include "project/Verzeichnis.h"

#include "model/TreeDocument.h"
#include "model/XmlChildReaders.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "shell/RecordClipboardFormats.h"

#include <tinyxml.h>

// Fills a new element with this record and links it under pElement, returning 1, or 0 with nothing
// written when pElement is null. Field names and last arguments have to match those in
// LoadFromXML, or a saved field is not found again on loading.
int CVerzeichnis::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    TiXmlElement* pOwn = NewRecordXmlElement(typeName, GetTypeName()); // owned by pElement below
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
    XmlWriteText(pOwn, L"_Verzeichnis", m_Verzeichnis, CString());
    XmlWriteText(pOwn, L"Memo", m_Memo, CString());
    XmlWriteText(pOwn, L"Dateibezeichnung", m_Dateibezeichnung, CString());
    // LoadFromXML passes the same last argument for each field, 4 here and 0 for the other
    // numbers, so a change on one side needs the same change on the other.
    XmlWriteInt(pOwn, L"Anzahl_Stellen", m_Anzahl_Stellen, 4);
    XmlWriteInt(pOwn, L"nachste_ID", m_nachste_ID, 0);
    XmlWriteInt(pOwn, L"Schnelltaste_Strg_", m_Schnelltaste_Strg_, 0);
    XmlWriteBool(pOwn, L"sofort_auf_Dokumente_untersuchen", m_sofort_auf_Dokumente_untersuchen, 0);
    XmlWriteBool(pOwn, L"Ordner_alphabetisch_sortieren", m_Ordner_alphabetisch_sortieren, 0);
    XmlWriteBool(pOwn, L"Dateiname_manuell_vergeben", m_Dateiname_manuell_vergeben, 0);
    // The tag name is what tells the three child lists apart in the file; LoadFromXML sorts the
    // children back by the same names.
    SaveXmlChildEntries(m_pMappen, pOwn, L"Mappe");
    SaveXmlChildEntries(m_pOrdner, pOwn, L"Ordner");
    SaveXmlChildEntries(m_pDokumente, pOwn, L"Dokumentendatei");
    // LinkEndChild adopts the pointer itself instead of copying it, so pOwn must not be deleted
    // here.
    pElement->LinkEndChild(pOwn);
    return 1;
}

// Takes the record's own element, not the enclosing one that SaveToXML is given.
int CVerzeichnis::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    // The parent is set before FindTreeDocument(this) runs, so that lookup starts from a record
    // already attached to its tree.
    SetParent(pParent);
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, CString());
    XmlReadString(pElement, L"_Verzeichnis", m_Verzeichnis, CString());
    XmlReadString(pElement, L"Memo", m_Memo, CString());
    XmlReadString(pElement, L"Dateibezeichnung", m_Dateibezeichnung, CString());
    XmlReadInt(pElement, L"Anzahl_Stellen", m_Anzahl_Stellen, 4);
    XmlReadInt(pElement, L"nachste_ID", m_nachste_ID, 0);
    XmlReadInt(pElement, L"Schnelltaste_Strg_", m_Schnelltaste_Strg_, 0);
    XmlReadBool(pElement, L"sofort_auf_Dokumente_untersuchen", m_sofort_auf_Dokumente_untersuchen, 0);
    XmlReadBool(pElement, L"Ordner_alphabetisch_sortieren", m_Ordner_alphabetisch_sortieren, 0);
    XmlReadBool(pElement, L"Dateiname_manuell_vergeben", m_Dateiname_manuell_vergeben, 0);
    CObject* pDocument = FindTreeDocument(this);
    ReadXmlChildEntries(pElement, L"Mappe", m_pMappen, pDocument, this);
    ReadXmlChildEntries(pElement, L"Ordner", m_pOrdner, pDocument, this);
    ReadXmlChildEntries(pElement, L"Dokumentendatei", m_pDokumente, pDocument, this);
    return 1;
}

// Returns null when the data object yields no text in the archive's clipboard format.
CVerzeichnis* ReadVerzeichnisFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    CString text;
    if (!ReadDataObjectText(pDataObject, static_cast<CLIPFORMAT>(g_cfVerzeichnis), text))
        return nullptr;
    return ReadRecordFromXmlText<CVerzeichnis>(text, "Verzeichnis", pParent);
}

// The document's XML element and the reading of a document from clipboard text.

#include "documents/DokumentendateiClipboard.h"

#include "documents/Dokumentendatei.h"
#include "model/TreeDocument.h"
#include "model/XmlChildReaders.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "model/XmlText.h"
#include "platform/OleDataObject.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "shell/RecordClipboardFormats.h"

#include <string>
#include <tinyxml.h>
#include <utility>

namespace
{
// The status is set by hand because 0.0 is itself a valid date for COleDateTime, 30 December 1899.
// LoadFromXML passes the result as the default for its date fields, so a default date can be told
// from a real one.
COleDateTime InvalidDate()
{
    COleDateTime date(0.0);
    date.SetStatus(COleDateTime::invalid);
    return date;
}

// 8-bit text read as XML text is: UTF-8 when it is valid UTF-8, else Windows-1252;
// the other records take it as Windows-1252 only (ReadDataObjectText).
CString EightBitText(const std::vector<BYTE>& bytes)
{
    std::string text;
    for (BYTE byte : bytes)
    {
        // The text ends at the first zero byte, because a global memory block can be larger than
        // the text put into it. Bytes 41 42 00 7F give "AB"; a block without a zero is taken
        // whole.
        if (byte == 0)
            break;
        text.push_back(static_cast<char>(byte));
    }
    return FromXmlText(text.c_str());
}
} // namespace

// Appends one new element for this document to pElement, which is the parent's element and not the
// document's own. A null parent gives 0 and nothing is built. The field names and defaults match
// those in LoadFromXML, so the two lists have to be changed together: a name written here but not
// read there is lost on loading.
int CDokumentendatei::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    TiXmlElement* pOwn = NewRecordXmlElement(typeName, GetTypeName()); // owned by pElement below
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
    XmlWriteText(pOwn, L"Dateiname", m_Dateiname, CString());
    XmlWriteText(pOwn, L"Keywort", m_Keywort, CString());
    XmlWriteBool(pOwn, L"Datumsangabe", m_Datumsangabe, 0);
    XmlWriteDate(pOwn, L"Datum", m_Datum);
    // Zeit, Uberpruft_von and Texterkennungsdatei are not plain members but lie in the record's
    // rare parts, so they are read through RareTextOf and set through SetRareText.
    XmlWriteText(pOwn, L"Zeit", RareTextOf(&DokumentendateiRareParts::Zeit), CString());
    XmlWriteBool(pOwn, L"Eingangsdatumsangabe", m_Eingangsdatumsangabe, 0);
    XmlWriteDate(pOwn, L"Eingangsdatum", m_Eingangsdatum);
    XmlWriteBool(pOwn, L"Verfallsdatumsangabe", m_Verfallsdatumsangabe, 0);
    XmlWriteDate(pOwn, L"Verfallsdatum", m_Verfallsdatum);
    XmlWriteText(pOwn, L"Kommentar", m_Kommentar, CString());
    XmlWriteDate(pOwn, L"Scandatum", m_Scandatum);
    XmlWriteBool(pOwn, L"nicht_automatisch_indizieren", m_nicht_automatisch_indizieren, 0);
    XmlWriteBool(pOwn, L"noch_mal_uberprufen", m_noch_mal_uberprufen, 0);
    XmlWriteBool(pOwn, L"uberpruft", m_uberpruft, 0);
    XmlWriteText(pOwn, L"Uberpruft_von", RareTextOf(&DokumentendateiRareParts::Uberpruft_von), CString());
    XmlWriteBool(pOwn, L"Loschen", m_Loschen, 0);
    XmlWriteBool(pOwn, L"ist_automatisch_indiziert_worden", m_ist_automatisch_indiziert_worden, 0);
    XmlWriteBool(pOwn, L"wurde_mit_Texterkennung_bearbeitet", m_wurde_mit_Texterkennung_bearbeitet, 0);
    XmlWriteText(pOwn, L"Texterkennungsdatei", RareTextOf(&DokumentendateiRareParts::Texterkennungsdatei),
                 CString());
    SaveXmlChildEntries(m_pWiedervorlagen, pOwn, L"Wiedervorlage");
    // Follow pages are documents themselves and are written under the same element name, nested
    // inside this one. LoadFromXML looks for them by that name directly below the document's
    // element.
    SaveXmlChildEntries(m_pFolgeseiten, pOwn, L"Dokumentendatei");
    // Linking comes last, so the parent receives a finished element. From here on the TinyXML tree
    // owns pOwn, and it must not be deleted here.
    pElement->LinkEndChild(pOwn);
    return 1;
}

// Fills this record from pElement, which here is the document's own element, unlike in SaveToXML.
// Each read passes a default: empty text, 0 for a flag, an invalid date for a date. A null element
// gives 0 and leaves the record as it was, its parent included.
int CDokumentendatei::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    // A text that most documents leave empty makes the record's rare parts only when it holds anything.
    const auto readRareText = [&](const wchar_t* name, RareTextMember member)
    {
        CString text;
        XmlReadString(pElement, name, text, CString());
        SetRareText(member, std::move(text));
    };
    if (pElement == nullptr)
        return 0;
    // The parent is set before anything is read, so the record already hangs in its tree when
    // FindTreeDocument starts from it below and when the child entries are read with it as their
    // parent.
    SetParent(pParent);
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, CString());
    XmlReadString(pElement, L"Dateiname", m_Dateiname, CString());
    XmlReadString(pElement, L"Keywort", m_Keywort, CString());
    XmlReadBool(pElement, L"Datumsangabe", m_Datumsangabe, 0);
    XmlReadDate(pElement, L"Datum", m_Datum, InvalidDate());
    readRareText(L"Zeit", &DokumentendateiRareParts::Zeit);
    XmlReadBool(pElement, L"Eingangsdatumsangabe", m_Eingangsdatumsangabe, 0);
    XmlReadDate(pElement, L"Eingangsdatum", m_Eingangsdatum, InvalidDate());
    XmlReadBool(pElement, L"Verfallsdatumsangabe", m_Verfallsdatumsangabe, 0);
    XmlReadDate(pElement, L"Verfallsdatum", m_Verfallsdatum, InvalidDate());
    XmlReadString(pElement, L"Kommentar", m_Kommentar, CString());
    XmlReadDate(pElement, L"Scandatum", m_Scandatum, InvalidDate());
    XmlReadBool(pElement, L"nicht_automatisch_indizieren", m_nicht_automatisch_indizieren, 0);
    XmlReadBool(pElement, L"noch_mal_uberprufen", m_noch_mal_uberprufen, 0);
    XmlReadBool(pElement, L"uberpruft", m_uberpruft, 0);
    readRareText(L"Uberpruft_von", &DokumentendateiRareParts::Uberpruft_von);
    XmlReadBool(pElement, L"Loschen", m_Loschen, 0);
    XmlReadBool(pElement, L"ist_automatisch_indiziert_worden", m_ist_automatisch_indiziert_worden, 0);
    XmlReadBool(pElement, L"wurde_mit_Texterkennung_bearbeitet", m_wurde_mit_Texterkennung_bearbeitet, 0);
    readRareText(L"Texterkennungsdatei", &DokumentendateiRareParts::Texterkennungsdatei);
    CObject* pDocument = FindTreeDocument(this);
    // The tree's document is looked up once and handed to both child lists. The element names are
    // the ones SaveToXML gives to SaveXmlChildEntries.
    ReadXmlChildEntries(pElement, L"Wiedervorlage", m_pWiedervorlagen, pDocument, this);
    ReadXmlChildEntries(pElement, L"Dokumentendatei", m_pFolgeseiten, pDocument, this);
    return 1;
}

CDokumentendatei* ReadDokumentendateiFromXmlText(const CString& text, const char* elementName, CTreeEntry* pParent)
{
    return ReadRecordFromXmlText<CDokumentendatei>(text, elementName, pParent);
}

// Takes the first format that delivers data: the program's own, then Unicode text, then 8-bit
// text. The choice is made by format and not by content, so Unicode text that holds no document is
// not followed by a try with CF_TEXT. Null comes back when there is no data object or none of the
// three formats.
CDokumentendatei* ReadDokumentendateiFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    if (pDataObject == nullptr)
        return nullptr;
    std::vector<BYTE> bytes;
    CString text;
    // A format number of 0 stands for no registered format and is not asked for. The program's own
    // format carries UTF-16 text just as CF_UNICODETEXT does, so both are decoded the same way.
    if ((g_cfDokumentendatei != 0 && pDataObject->GetGlobalData(g_cfDokumentendatei, bytes)) ||
        pDataObject->GetGlobalData(CF_UNICODETEXT, bytes))
        text = Utf16DataText(bytes);
    else if (pDataObject->GetGlobalData(CF_TEXT, bytes))
        text = EightBitText(bytes);
    else
        return nullptr;
    return ReadDokumentendateiFromXmlText(text, "Dokumentendatei", pParent);
}

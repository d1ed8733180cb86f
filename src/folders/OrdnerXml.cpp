// The folder's XML element, its XML file and its clipboard form.

#include "folders/OrdnerXml.h"

#include "folders/Ordner.h"
#include "folders/RecordPaste.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/ViewHintSenders.h"
#include "model/XmlChildReaders.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "model/XmlParse.h"
#include "model/XmlText.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "platform/SystemError.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "shell/RecordClipboardFormats.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <tinyxml.h>

namespace
{
// The probe sits in a function-local static that is built on first use, so it can be installed
// from another source file's start-up code without depending on initialisation order.
BinderPasteProbe& BinderProbe()
{
    static BinderPasteProbe probe;
    return probe;
}

// An entry that fails IsValidPtr is left out without an error, and the test comes before the cast
// so that a dead pointer is never called. The list must hold CTreeEntry objects, because the cast
// itself is unchecked.
void SaveListToXml(CObArray* pList, TiXmlElement* pElement, const CString& elementName)
{
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
        if (IsValidPtr(pList->GetAt(i)))
            static_cast<CTreeEntry*>(pList->GetAt(i))->SaveToXML(pElement, elementName);
}

// CanPasteRecord takes a plain function pointer returning CTreeEntry*. ReadOrdnerFromDataObject
// returns COrdner*, and a function pointer does not convert between the two, hence this wrapper.
CTreeEntry* ReadOrdner(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return ReadOrdnerFromDataObject(pDataObject, pParent);
}

void ShowError(const CString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

// The values go straight into a variadic Format call, so strings must be passed as const wchar_t*
// to match %s; the callers cast each CString for that reason.
CString Formatted(const wchar_t* format, auto... values)
{
    CString text;
    text.Format(format, values...);
    return text;
}
} // namespace

// Replaces whatever probe was there before; an empty function removes it, as CanPaste tests for
// that before calling.
void SetBinderPasteProbe(BinderPasteProbe probe)
{
    BinderProbe() = std::move(probe);
}

// The last argument of each field line is that field's default, and LoadFromXML repeats it. Change
// a name or a default in both methods together, for example the 4 of Anzahl_Stellen or the 1 of
// aktuell, or a folder will not read back as it was written. A null element gives 0 before
// anything is allocated.
int COrdner::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    TiXmlElement* pOwn = NewRecordXmlElement(typeName, GetTypeName()); // owned by pElement below
    XmlWriteBool(pOwn, L"AllowDocumentsMoveFromThisFolder_DragDrop", m_AllowDocumentsMoveFromThisFolder_DragDrop, 0);
    XmlWriteText(pOwn, L"Bezeichner", m_Bezeichner, CString());
    XmlWriteText(pOwn, L"_Verzeichnis", m_Verzeichnis, CString());
    XmlWriteBool(pOwn, L"sofort_auf_Dokumente_untersuchen", m_sofort_auf_Dokumente_untersuchen, 0);
    XmlWriteText(pOwn, L"Pfad", m_Pfad, CString());
    XmlWriteBool(pOwn, L"aktuell", m_aktuell, 1);
    XmlWriteText(pOwn, L"Memo", m_Memo, CString());
    XmlWriteText(pOwn, L"Dateibezeichnung", m_Dateibezeichnung, L"Bild");
    XmlWriteInt(pOwn, L"Anzahl_Stellen", m_Anzahl_Stellen, 4);
    XmlWriteInt(pOwn, L"nachste_ID", m_nachste_ID, 0);
    XmlWriteBool(pOwn, L"Erfassen_mit___", m_Erfassen_mit___, 0);
    XmlWriteBool(pOwn, L"Scan_Datum_ubernehmen", m_Scan_Datum_ubernehmen, 0);
    XmlWriteBool(pOwn, L"oben_einfugen", m_oben_einfugen, 0);
    XmlWriteBool(pOwn, L"Dateiname_manuell_vergeben", m_Dateiname_manuell_vergeben, 0);
    XmlWriteBool(pOwn, L"Ordner_alphabetisch_sortieren", m_Ordner_alphabetisch_sortieren, 1);
    XmlWriteBool(pOwn, L"Nicht_bei_der_Suche_einbeziehen", m_Nicht_bei_der_Suche_einbeziehen, 0);
    XmlWriteInt(pOwn, L"Farbe", m_Farbe, 0);
    // No sub-folders: they come back from the directories.
    SaveListToXml(m_pMappen, pOwn, L"Mappe");
    SaveListToXml(m_pDokumente, pOwn, L"Dokumentendatei");
    pElement->LinkEndChild(pOwn);
    return 1;
}

// Reads the fields under the names and defaults that SaveToXML writes. SetParent comes before
// FindTreeDocument, so the document for the child entries is looked up with the folder already in
// its new place. A null element returns 0 and leaves the folder, including its parent, untouched.
int COrdner::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    SetParent(pParent);
    XmlReadBool(pElement, L"AllowDocumentsMoveFromThisFolder_DragDrop", m_AllowDocumentsMoveFromThisFolder_DragDrop, 0);
    XmlReadString(pElement, L"Bezeichner", m_Bezeichner, CString());
    CString directory;
    XmlReadString(pElement, L"_Verzeichnis", directory, CString());
    m_Verzeichnis = directory;
    XmlReadBool(pElement, L"sofort_auf_Dokumente_untersuchen", m_sofort_auf_Dokumente_untersuchen, 0);
    XmlReadString(pElement, L"Pfad", m_Pfad, CString());
    XmlReadBool(pElement, L"aktuell", m_aktuell, 1);
    XmlReadString(pElement, L"Memo", m_Memo, CString());
    XmlReadString(pElement, L"Dateibezeichnung", m_Dateibezeichnung, L"Bild");
    XmlReadInt(pElement, L"Anzahl_Stellen", m_Anzahl_Stellen, 4);
    XmlReadInt(pElement, L"nachste_ID", m_nachste_ID, 0);
    XmlReadBool(pElement, L"Erfassen_mit___", m_Erfassen_mit___, 0);
    XmlReadBool(pElement, L"Scan_Datum_ubernehmen", m_Scan_Datum_ubernehmen, 0);
    XmlReadBool(pElement, L"oben_einfugen", m_oben_einfugen, 0);
    XmlReadBool(pElement, L"Dateiname_manuell_vergeben", m_Dateiname_manuell_vergeben, 0);
    XmlReadBool(pElement, L"Ordner_alphabetisch_sortieren", m_Ordner_alphabetisch_sortieren, 1);
    XmlReadBool(pElement, L"Nicht_bei_der_Suche_einbeziehen", m_Nicht_bei_der_Suche_einbeziehen, 0);
    XmlReadInt(pElement, L"Farbe", m_Farbe, 0);
    // The sub-folders stay as they are.
    CObject* pDocument = FindTreeDocument(this);
    ReadXmlChildEntries(pElement, L"Mappe", m_pMappen, pDocument, this);
    ReadXmlChildEntries(pElement, L"Dokumentendatei", m_pDokumente, pDocument, this);
    return 1;
}

// The whole document is built and printed in memory before the disk is touched, so a failure
// inside SaveToXML leaves an existing file as it was. True is returned only after the write has
// succeeded.
bool SaveToFile(const CString& path, COrdner* pFolder)
{
    TiXmlDocument document;
    auto* pDeclaration = new TiXmlDeclaration("1.0", "UTF-8", ""); // owned by the document below
    document.LinkEndChild(pDeclaration);
    auto* pRoot = new TiXmlElement("data"); // owned by the document below
    document.LinkEndChild(pRoot);
    // Any exception, whatever its type, becomes a message and a false result here; none reaches
    // the caller from SaveToXML.
    try
    {
        if (pFolder == nullptr || !pFolder->SaveToXML(pRoot, L"Ordner"))
        {
            ShowError(Formatted(L"SaveToFile (XML): Die Methode SaveToXML für '%s' ist fehlgeschlagen.",
                                static_cast<const wchar_t*>(path)));
            return false;
        }
    }
    catch (...)
    {
        ShowError(L"SaveToFile (XML): Unbehandelte Ausnahme während SaveToXML.");
        return false;
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    // Zero means success. Any other value is an errno code, which is turned into a Windows error
    // to obtain its text; the line number in this message is a constant 1, since no parsing took
    // place.
    if (const int error = WriteFileAtomically(ToUTF8(path), std::string(printer.CStr())); error != 0)
    {
        ShowError(Formatted(L"SaveToFile (XML): Fehler beim Speichern der XML-Datei '%s'. Ist der Pfad gültig und "
                            L"beschreibbar? TinyXML-Fehler: %s (Zeile %d)",
                            static_cast<const wchar_t*>(path),
                            static_cast<const wchar_t*>(SystemErrorText(WindowsErrorFromErrno(error))), 1));
        return false;
    }
    return true;
}

// The folder's fields are not touched until the file has been read and parsed and both the "data"
// and the "Ordner" elements have been found. Each earlier failure shows its own message and leaves
// the folder unchanged.
bool LoadFromFileXmlL(const CString& path, COrdner* pFolder, CTreeDocument* pDocument)
{
    std::ifstream in(ToUTF8(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open yields no bytes, just like an empty one. This flag tells the two
    // apart, so that the message can name the open failure instead of a parser error.
    const bool opened = in.is_open();
    TiXmlDocument document;
    if (!opened || !ParseXml(document, bytes))
    {
        const CString description = opened ? FromXmlText(document.ErrorDesc()) : CString(L"Failed to open file");
        ShowError(Formatted(L"LoadFromFileXmlL: Fehler beim Laden oder Parsen der XML-Datei '%s'. Ist die Datei "
                            L"vorhanden und gültiges XML? TinyXML-Fehler: %s (Zeile %d, Spalte %d)",
                            static_cast<const wchar_t*>(path), static_cast<const wchar_t*>(description),
                            (opened ? document.ErrorRow() : 0) + 1, (opened ? document.ErrorCol() : 0) + 1));
        return false;
    }
    TiXmlElement* pRoot = document.FirstChildElement("data");
    if (pRoot == nullptr)
    {
        ShowError(Formatted(L"LoadFromFileXmlL: Das Root-Element '<%s>' wurde in '%s' nicht gefunden.", L"data",
                            static_cast<const wchar_t*>(path)));
        return false;
    }
    TiXmlElement* pElement = pRoot->FirstChildElement("Ordner");
    if (pElement == nullptr)
    {
        ShowError(Formatted(L"LoadFromFileXmlL: Das Daten-Element '<%s>' wurde innerhalb von '<%s>' in '%s' nicht "
                            L"gefunden.",
                            L"Ordner", L"data", static_cast<const wchar_t*>(path)));
        return false;
    }
    try
    {
        // The folder is loaded without a parent, as the root of what the file holds. A null folder
        // is caught by the same test and reported like a failed load, so SetDocument below is
        // never reached with null.
        if (pFolder == nullptr || !pFolder->LoadFromXML(pElement, nullptr))
        {
            ShowError(Formatted(L"LoadFromFileXmlL: Die Methode LoadFromXML für '%s' ist fehlgeschlagen.",
                                static_cast<const wchar_t*>(path)));
            return false;
        }
    }
    catch (...)
    {
        ShowError(L"LoadFromFileXmlL: Unbehandelte Ausnahme während LoadFromXML.");
        return false;
    }
    // The document is attached last, after a complete load; the failure paths above leave it
    // alone.
    pFolder->SetDocument(pDocument);
    return true;
}

COrdner* ReadOrdnerFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    CString text;
    if (!ReadDataObjectText(pDataObject, static_cast<CLIPFORMAT>(g_cfOrdner), text))
        return nullptr;
    return ReadRecordFromXmlText<COrdner>(text, "Ordner", pParent);
}

bool PasteOrdnerAfter(COleDataObject* pDataObject, COrdner* pFolder)
{
    if (!IsValidPtr(pFolder))
        return false;
    CTreeEntry* pParent = pFolder->GetParent();
    std::unique_ptr<COrdner> pRead(ReadOrdnerFromDataObject(pDataObject, pParent));
    if (!pRead)
        return false;
    // The new folder goes one place behind this one: position 2 inserts at 3. A folder missing
    // from its list answers -1, which gives 0, the front.
    const int position = pFolder->Position();
    CObArray* pList = pFolder->GetParentArray();
    COrdner* pNew = pRead.get();
    if (pList != nullptr && pParent != nullptr)
    {
        pRead.release(); // the parent's list's from here on
        pNew->SetDocument(pParent->GetDocument());
        CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, position + 1);
        pNew->OnInserted();
    }
    pNew->OnCreated();
    MarkInViews(pNew, 1);
    return true;
}

// Ties the shared check to the folder's clipboard format and its reader. The two belong together:
// the check tests that the format is offered and then has the reader do a trial read.
BOOL CanPasteOrdner(COleDataObject* pDataObject, CTreeDocument* pDocument, COrdner* pFolder, CTreeEntry* pParent,
                    int& answer)
{
    return CanPasteRecord(pDataObject, pDocument, pFolder, pParent, g_cfOrdner, ReadOrdner, answer);
}

// The drop effect is ignored, so a move and a copy both insert a new folder here and nothing is
// removed at the source.
int COrdner::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/, CTreeDocument* /*pDocument*/)
{
    return PasteOrdnerAfter(pDataObject, this) ? 1 : 0;
}

// The binders' probe is asked first and the folder check second; the first to return TRUE supplies
// the answer. Without a document the result is 0 and neither is asked.
int COrdner::CanPaste(COleDataObject* pDataObject, int /*keyState*/)
{
    CTreeDocument* pDocument = FindTreeDocument(this);
    if (pDocument == nullptr)
        return 0;
    // Done here so that the views are refreshed even when the probe decides; CanPasteRecord
    // refreshes again if it is reached.
    RefreshAllTreeViews(pDocument);
    int answer = 0;
    // The emptiness test must come first, because calling an empty std::function throws.
    if (BinderProbe() && BinderProbe()(pDataObject, this, answer))
        return answer;
    if (CanPasteOrdner(pDataObject, pDocument, this, GetParent(), answer))
        return answer;
    // With nobody deciding, the result is a plain 0 and not answer, which has a meaning only after
    // a TRUE.
    return 0;
}

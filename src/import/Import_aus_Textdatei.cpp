// The import definition's class table, identity, fields, commands and requests.

#include "import/Import_aus_Textdatei.h"

#include "export/ExportRequests.h"
#include "export/ExportSeparator.h"
#include "export/SeparatorXml.h"
#include "foundation/text/stringtables/StringTable.h"
#include "import/ImportKinds.h"
#include "import/ImportRequests.h"
#include "model/ObjectFactory.h"

// The schema number stays 1 because the image carries its own layout number; with another schema
// number MFC would refuse archives already written.
IMPLEMENT_SERIAL(CImport_aus_Textdatei, CDefinitionRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CImport_aus_Textdatei> registration(L"Import_aus_Textdatei");

// Rises with each new stored field: "Oben einfügen" came in with Since(8), so an image of layout 7
// is read without it.
constexpr int NewestLayout = 8;
// Layouts 1 to 3 have no note.
constexpr int FirstLayoutWithNote = 4;
constexpr UINT SemikolonText = 10092;
} // namespace

// A new definition starts with the separator word from the string table, not with an empty text.
// ResetForLoad sets the same default, so the two must change together.
CImport_aus_Textdatei::CImport_aus_Textdatei()
    : CDefinitionRecord(NewestLayout, NewestLayout, FirstLayoutWithNote),
      m_Trennzeichen(LoadResString(SemikolonText))
{
}

CImport_aus_Textdatei*
CImport_aus_Textdatei::CreateImportDefinitionFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return RecordFromDataObject<CImport_aus_Textdatei>(Import_aus_TextdateiKind(), pDataObject, pParent);
}

const DefinitionClassTable& CImport_aus_Textdatei::GetClassTable() const
{
    using C = CImport_aus_Textdatei;
    // Built once and shared by all definitions. The fields stand in the order of the stored image,
    // and Since names the first layout that has one: layout 2 holds the first four, layout 3 the
    // first seven. A new field therefore goes to the end with a new layout number.
    // lastLayoutWithListInFields has to agree with the constant of that name in the archive code.
    static const DefinitionClassTable table{
        .pConstants = Import_aus_TextdateiKind().pConstants,
        .fields =
            {TextField(L"Dateiname", &C::m_Dateiname).WithKeyName(),
             TextField(L"Trennzeichen", &C::m_Trennzeichen).WithKeyName(),
             FlagField(L"Textdatei enthält eine Kopfzeile", &C::m_Kopfzeile, 0).NoPlaceholder(),
             FlagField(L"immer beim Öffnen des Projektes importieren", &C::m_ImportBeimOeffnen, 0)
                 .Since(2)
                 .NoPlaceholder(),
             FlagField(L"Programm vor Import starten", &C::m_ProgrammVorImport, 0).Since(3).NoPlaceholder(),
             TextField(L"Programm", &C::m_Programm).WithKeyName().Since(3),
             FlagField(L"Warten nach Programmausführung", &C::m_WartenNachProgramm, 1)
                 .Since(3)
                 .NoPlaceholder(),
             FlagField(L"Datei nach Import löschen", &C::m_DateiLoeschen, 0).Since(7).NoPlaceholder(),
             FlagField(L"Oben einfügen", &C::m_ObenEinfuegen, 0).Since(8).NoPlaceholder()},
        .childLists = {{L"Import-Feld", L"Import_Feld"}},
        .commands = {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, ID_DEFINITION_EINFUEGEN,
                     ID_IMPORT_NICHTS, ID_IMPORT_NEUES_IMPORTFELD, ID_IMPORT_FELDER_ANFORDERN,
                     ID_IMPORT_IMPORTIEREN},
        .newChildCommands = {{ID_IMPORT_NEUES_IMPORTFELD, Import_FeldKind(), FieldList}},
        .pasteChildren = {{Import_FeldKind(), FieldList}},
        .dropChildren = {{Import_FeldKind(), FieldList}},
        .dataKinds = {Import_aus_TextdateiKind(), Import_FeldKind()},
        .childCopies = {{Import_FeldKind(), FieldList}},
        .acceptedChildren = {RUNTIME_CLASS(CImport_aus_Textdatei), Import_FeldKind().pClass},
        .lastLayoutWithListInFields = 4,
    };
    return table;
}

CString CImport_aus_Textdatei::GetDisplayName()
{
    // Put together at each call, so it follows SetDateiname; with "kunden.txt" it reads "Import
    // aus Textdatei: kunden.txt".
    return L"Import aus Textdatei: " + m_Dateiname;
}

int CImport_aus_Textdatei::OnCommand(UINT commandId)
{
    // Only the low word is the command, since a WM_COMMAND parameter can carry a notification code
    // above it: 0x000132CE still gives 13006. The base receives the id unmasked.
    switch (commandId & 0xFFFF)
    {
    case ID_IMPORT_FELDER_ANFORDERN:
        AskForImportFields();
        return 1;
    case ID_IMPORT_IMPORTIEREN:
        RunImport(ImportTrigger::Command);
        return 1;
    default:
        return CDefinitionRecord::OnCommand(commandId);
    }
}

void CImport_aus_Textdatei::OnInserted()
{
    CDefinitionRecord::OnInserted();
    // A definition that arrives with fields, for example a pasted one, keeps them; only one
    // without fields asks for some.
    if (!HasFields())
        AskForImportFields();
}

int CImport_aus_Textdatei::AcceptToTop(CToTop* pVisitor)
{
    // Answering does not end the way up: the base gets the same visitor afterwards.
    if (auto* pInfo = EnabledVisitorOfKind<CDateiInfo>(pVisitor))
        AnswerDateiInfo(*pInfo, m_Dateiname, m_Trennzeichen);
    return CDefinitionRecord::AcceptToTop(pVisitor);
}

bool CImport_aus_Textdatei::AnswerRequest(CSpider* pVisitor)
{
    // Both must hold, the opening request and the definition's own flag. RunImport returns
    // nothing, so the answer is true whether or not an import ran.
    if (EnabledVisitorOfKind<CspImportOnOpen>(pVisitor) != nullptr && m_ImportBeimOeffnen != 0)
        RunImport(ImportTrigger::ProjectOpen);
    return true;
}

int CImport_aus_Textdatei::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/,
                                               CTreeDocument* /*pDocument*/)
{
    // The definition is tried first and becomes a sibling; only when the data holds none is a
    // field looked for, which becomes a child.
    if (PasteImportDefinitionBehind(pDataObject))
        return 1;
    return PasteFirstChild({Import_FeldKind(), FieldList}, pDataObject);
}

void CImport_aus_Textdatei::ResetForLoad()
{
    CDefinitionRecord::ResetForLoad();
    // Set after the base's reset, so that this default is what remains, whatever the base leaves
    // in the field.
    m_Trennzeichen = LoadResString(SemikolonText);
}

int CImport_aus_Textdatei::SaveToXML(TiXmlElement* pParent, const CString& elementName)
{
    // The separator does not go the table's usual way because its default is a string-table text
    // that is compared at run time.
    return SaveXmlWithSeparator(*this, m_Trennzeichen, pParent, elementName);
}

int CImport_aus_Textdatei::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    return LoadXmlWithSeparator(*this, m_Trennzeichen, pElement, pParent);
}

CTreeEntry* CImport_aus_Textdatei::RequestNewEntry()
{
    // The request lives on the stack and collects the answer on its way up, so it is read only
    // after AcceptToTop has returned. The result of the call itself is not needed.
    CImport_NewTreeEntry request;
    AcceptToTop(&request);
    return request.GetEntry();
}

CObArray* CImport_aus_Textdatei::RequestTargetList()
{
    CImport_Info request;
    AcceptToTop(&request);
    return request.GetList();
}

int CImport_aus_Textdatei::RequestImportFields(CObArray* pList)
{
    CImport_AddImportfield request;
    // Definition and list must be in the request before it is sent, as whoever answers finds them
    // there. Here the caller gets the result of AcceptToTop itself.
    request.SetImport(this);
    request.SetList(pList);
    return AcceptToTop(&request);
}

CObArray* CImport_aus_Textdatei::GetImportFelder() const
{
    return GetChildList(FieldList);
}

void CImport_aus_Textdatei::SetImportFelder(CObArray* pList)
{
    // Setting the list the definition already has must do nothing, or the next step would delete
    // the very list that is being set. With null the definition is left without a list.
    if (ChildListSlot(FieldList) == pList)
        return;
    DeleteChildList(FieldList);
    ChildListSlot(FieldList) = pList;
}

CTreeEntry* CImport_aus_Textdatei::RequestTargetParent()
{
    // A request of its own, separate from the one in RequestTargetList; a caller that needs both
    // list and parent sends two.
    CImport_Info request;
    AcceptToTop(&request);
    return request.GetParent();
}

void CImport_aus_Textdatei::NewImportFeld()
{
    // The same kind and list as in the table's entry for ID_IMPORT_NEUES_IMPORTFELD, so the two
    // have to be kept alike.
    CreateChildOfKind({Import_FeldKind(), FieldList});
}

int CImport_aus_Textdatei::PasteImportDefinitionBehind(COleDataObject* pDataObject)
{
    return InsertBehind(pDataObject, this);
}

void CImport_aus_Textdatei::AskForImportFields()
{
    // Called for its effect only: it makes the list when it is missing. Without it GetImportFelder
    // could give null and the request would carry no list to fill. The caption is taken from the
    // table, so a renamed list is still found.
    GetChildArrayByTypeName(GetClassTable().childLists.front().caption);
    RequestImportFields(GetImportFelder());
}

bool CImport_aus_Textdatei::HasFields() const
{
    // A list not yet made counts as empty. Serialize relies on this too, when it decides whether a
    // definition kept at layout 5 must go out as layout 6.
    const CObArray* pList = GetImportFelder();
    return pList != nullptr && pList->GetSize() > 0;
}

CString CImport_aus_Textdatei::GetDateiname() const
{
    return m_Dateiname;
}

void CImport_aus_Textdatei::SetDateiname(const CString& fileName)
{
    m_Dateiname = fileName;
}

CString CImport_aus_Textdatei::GetTrennzeichen() const
{
    return m_Trennzeichen;
}

void CImport_aus_Textdatei::SetTrennzeichen(const CString& separator)
{
    // Takes the word, not the character, and refuses none.
    m_Trennzeichen = separator;
}

int CImport_aus_Textdatei::GetKopfzeile() const
{
    return m_Kopfzeile;
}

void CImport_aus_Textdatei::SetKopfzeile(int header)
{
    m_Kopfzeile = header;
}

int CImport_aus_Textdatei::GetImportBeimOeffnen() const
{
    return m_ImportBeimOeffnen;
}

void CImport_aus_Textdatei::SetImportBeimOeffnen(int onOpen)
{
    // Stored as given; AnswerRequest takes every value other than 0 as on.
    m_ImportBeimOeffnen = onOpen;
}

int CImport_aus_Textdatei::GetProgrammVorImport() const
{
    return m_ProgrammVorImport;
}

void CImport_aus_Textdatei::SetProgrammVorImport(int start)
{
    m_ProgrammVorImport = start;
}

CString CImport_aus_Textdatei::GetProgramm() const
{
    return m_Programm;
}

void CImport_aus_Textdatei::SetProgramm(const CString& program)
{
    m_Programm = program;
}

int CImport_aus_Textdatei::GetWartenNachProgramm() const
{
    return m_WartenNachProgramm;
}

void CImport_aus_Textdatei::SetWartenNachProgramm(int wait)
{
    m_WartenNachProgramm = wait;
}

int CImport_aus_Textdatei::GetDateiLoeschen() const
{
    return m_DateiLoeschen;
}

void CImport_aus_Textdatei::SetDateiLoeschen(int remove)
{
    // Has a place in the stored image from layout 7 on.
    m_DateiLoeschen = remove;
}

int CImport_aus_Textdatei::GetObenEinfuegen() const
{
    return m_ObenEinfuegen;
}

void CImport_aus_Textdatei::SetObenEinfuegen(int atTop)
{
    m_ObenEinfuegen = atTop;
}

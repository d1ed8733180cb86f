// The export definition's class table, identity, fields, commands and requests.

#include "export/Export.h"

#include "export/ExportKinds.h"
#include "export/ExportRequests.h"
#include "export/ExportSeparator.h"
#include "export/Export_Feld.h"
#include "forms/RecordProcessingRequests.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ObjectFactory.h"

IMPLEMENT_SERIAL(CExport, CDefinitionRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CExport> registration(L"Export");

constexpr int NewestLayout = 8;
// Layouts 1 to 4 have no note.
constexpr int FirstLayoutWithNote = 5;
constexpr UINT SemikolonText = 10092;

DefinitionKind ExportKind()
{
    return {RUNTIME_CLASS(CExport), FindDefinitionClassConstants(L"Export")};
}
} // namespace

CExport::CExport()
    : CDefinitionRecord(NewestLayout, NewestLayout, FirstLayoutWithNote),
      m_Trennzeichen(LoadResString(SemikolonText))
{
}

const DefinitionClassTable& CExport::GetClassTable() const
{
    // Built once, on the first call, and shared by all export definitions. The fields stand in the
    // order of the stored image, and Since gives the first layout that has the field; this is why
    // a field of layout 4 stands between fields of layouts 2 and 3. Moving a row would break the
    // match with stored files. The last argument of each FlagField equals the member's initializer
    // in the class, 1 for m_Warten and 0 for the others, so both have to change together.
    static const DefinitionClassTable table{
        .pConstants = ExportKind().pConstants,
        .fields =
            {TextField(L"Dateiname", &CExport::m_Dateiname).WithKeyName(),
             TextField(L"Trennzeichen", &CExport::m_Trennzeichen).WithKeyName(),
             FlagField(L"Kopfzeile erstellen", &CExport::m_KopfzeileErstellen, 0).NoPlaceholder(),
             FlagField(L"bei jedem Speichern des Projektes exportieren", &CExport::m_ExportBeimSpeichern, 0)
                 .Since(2)
                 .NoPlaceholder(),
             FlagField(L"Textfelder mit Anführungsstrichen", &CExport::m_Anfuehrungsstriche, 0)
                 .Since(4)
                 .NoPlaceholder(),
             FlagField(L"Programm nach Export starten", &CExport::m_ProgrammStarten, 0)
                 .Since(3)
                 .NoPlaceholder(),
             TextField(L"Programm", &CExport::m_Programm).WithKeyName().Since(3),
             FlagField(L"Warten nach Programmausführung", &CExport::m_Warten, 1).Since(3).NoPlaceholder(),
             FlagField(L"Extra1", &CExport::m_Extra1, 0).Since(8).NoPlaceholder(),
             FlagField(L"Extra2", &CExport::m_Extra2, 0).Since(8).NoPlaceholder(),
             FlagField(L"Extra3", &CExport::m_Extra3, 0).Since(8).NoPlaceholder()},
        .childLists = {{L"Export-Feld", L"Export_Feld"}},
        .commands = {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, ID_DEFINITION_EINFUEGEN,
                     ID_EXPORT_NICHTS, ID_EXPORT_NEUES_EXPORTFELD, ID_EXPORT_FELDER_ANFORDERN,
                     ID_EXPORT_EXPORTIEREN},
        .newChildCommands = {{ID_EXPORT_NEUES_EXPORTFELD, Export_FeldKind(), FieldList}},
        .pasteChildren = {{Export_FeldKind(), FieldList}},
        .dropChildren = {{Export_FeldKind(), FieldList}},
        .dataKinds = {ExportKind(), Export_FeldKind()},
        .childCopies = {{Export_FeldKind(), FieldList}},
        .acceptedChildren = {RUNTIME_CLASS(CExport), Export_FeldKind().pClass},
        .lastLayoutWithListInFields = 5,
    };
    return table;
}

CString CExport::GetDisplayName()
{
    return L"Export: " + m_Dateiname;
}

int CExport::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    if (CDefinitionRecord::OnUpdateCommand(commandId, pCmdUI))
        return 1;
    // Reached only when the base has not taken the command; none of these ids is in the table's
    // command list.
    return EnableListedCommand(commandId, pCmdUI, {13103, 13104, 13203, 13204, 13303, 13304});
}

int CExport::OnCommand(UINT commandId)
{
    // Only the low 16 bits name the command: 0x132CE is handled like 0x32CE, which is 13006, the
    // export. The default case passes the id on uncut. The command for a new field has no case
    // here, so it goes to the base, and the class table lists it under newChildCommands.
    switch (commandId & 0xFFFF)
    {
    case ID_EXPORT_FELDER_ANFORDERN:
        RequestExportFields();
        return 1;
    case ID_EXPORT_EXPORTIEREN:
        RunExport();
        return 1;
    default:
        return CDefinitionRecord::OnCommand(commandId);
    }
}

void CExport::OnAttached()
{
    CDefinitionRecord::OnAttached();
    // A definition that already has fields, for instance from a file, keeps them; only an empty
    // one asks. The request travels upwards, so it needs the place in the tree that attaching
    // gives.
    if (!HasFields())
        RequestExportFields();
}

int CExport::AcceptToTop(CToTop* pVisitor)
{
    // Answering does not end the visitor's way: it goes to the base in either case. Requests that
    // this definition sends itself also pass through here first.
    if (auto* pInfo = EnabledVisitorOfKind<CDateiInfo>(pVisitor))
        AnswerDateiInfo(*pInfo, m_Dateiname, m_Trennzeichen);
    return CDefinitionRecord::AcceptToTop(pVisitor);
}

bool CExport::AnswerRequest(CSpider* pVisitor)
{
    // A save is no user command for this export, so the run goes through the question and not
    // straight to RunExport. The method returns true whether or not an export ran, so one
    // definition does not end the visit for the others.
    if (EnabledVisitorOfKind<CExportBeimSpeichern>(pVisitor) != nullptr && m_ExportBeimSpeichern != 0)
        RunExportAfterQuestion();
    return true;
}

void CExport::ResetForLoad()
{
    CDefinitionRecord::ResetForLoad();
    // The same default as in the constructor. The string is loaded anew on each reset, so the
    // separator follows the string table as it stands at that moment.
    m_Trennzeichen = LoadResString(SemikolonText);
}

int CExport::SendAddExportfield()
{
    // The request is a local object holding plain pointers to this definition and its list, so a
    // receiver can use it only while AcceptToTop runs. The list may be null when this is called
    // directly; RequestExportFields makes it first.
    CExport_AddExportfield request;
    request.SetExport(this);
    request.SetFieldList(GetFieldList());
    return AcceptToTop(&request);
}

CObArray* CExport::GetFieldList() const
{
    return GetChildList(FieldList);
}

int CExport::RequestExportFields()
{
    // Called for its effect, the making of a missing list; the result is not needed. front() is
    // the row with index 0, the same list that FieldList names, so the two must stay in step if
    // another child list is added.
    GetChildArrayByTypeName(GetClassTable().childLists.front().caption);
    return SendAddExportfield();
}

void CExport::NewExportField()
{
    CreateChildOfKind({Export_FeldKind(), FieldList});
}

bool CExport::HasFields() const
{
    // A missing list and an empty one both count as no fields, since RequestExportFields can leave
    // an empty list behind. Serialize relies on this too when it chooses between layouts 6 and 7.
    const CObArray* pList = GetFieldList();
    return pList != nullptr && pList->GetSize() > 0;
}

CString CExport::GetDateiname() const
{
    return m_Dateiname;
}

void CExport::SetDateiname(const CString& fileName)
{
    m_Dateiname = fileName;
}

CString CExport::GetTrennzeichen() const
{
    return m_Trennzeichen;
}

// Kept as given: a word such as "Semikolon" stays a word here and is not turned into its
// character.
void CExport::SetTrennzeichen(const CString& separator)
{
    m_Trennzeichen = separator;
}

int CExport::GetKopfzeileErstellen() const
{
    return m_KopfzeileErstellen;
}

void CExport::SetKopfzeileErstellen(int header)
{
    m_KopfzeileErstellen = header;
}

int CExport::GetExportBeimSpeichern() const
{
    return m_ExportBeimSpeichern;
}

// AnswerRequest takes every value other than 0 as a yes.
void CExport::SetExportBeimSpeichern(int onSave)
{
    m_ExportBeimSpeichern = onSave;
}

int CExport::GetAnfuehrungsstriche() const
{
    return m_Anfuehrungsstriche;
}

void CExport::SetAnfuehrungsstriche(int quote)
{
    m_Anfuehrungsstriche = quote;
}

int CExport::GetProgrammStarten() const
{
    return m_ProgrammStarten;
}

void CExport::SetProgrammStarten(int start)
{
    m_ProgrammStarten = start;
}

CString CExport::GetProgramm() const
{
    return m_Programm;
}

void CExport::SetProgramm(const CString& program)
{
    m_Programm = program;
}

int CExport::GetWarten() const
{
    return m_Warten;
}

void CExport::SetWarten(int wait)
{
    m_Warten = wait;
}

int CExport::GetExtra1() const
{
    return m_Extra1;
}

// The three extras belong to the stored image from layout 8 on, so older layouts do not carry a
// value set here.
void CExport::SetExtra1(int extra)
{
    m_Extra1 = extra;
}

int CExport::GetExtra2() const
{
    return m_Extra2;
}

void CExport::SetExtra2(int extra)
{
    m_Extra2 = extra;
}

int CExport::GetExtra3() const
{
    return m_Extra3;
}

void CExport::SetExtra3(int extra)
{
    m_Extra3 = extra;
}

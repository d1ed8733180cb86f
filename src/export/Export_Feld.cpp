// The export field's class table, identity, fields and commands.

#include "export/Export_Feld.h"

#include "export/ExportKinds.h"
#include "model/ObjectFactory.h"
#include "model/TreeDocument.h"
#include "shell/ApplicationImageIndexes.h"

// VERSIONABLE_SCHEMA lets Serialize ask the archive for the stored schema instead of the load
// failing on a different one. Reading layout 5 depends on that number.
IMPLEMENT_SERIAL(CExport_Feld, CDefinitionRecord, VERSIONABLE_SCHEMA | 1)

namespace
{
// Constructing this static object registers the class under its name before any field is created
// by that name.
const TreeObjectTypeRegistration<CExport_Feld> registration(L"Export_Feld");

constexpr int NewestLayout = 8;
// Layouts 1 to 3 have no note.
constexpr int FirstLayoutWithNote = 4;

constexpr UINT ExportedImage = 1104;
constexpr UINT NotExportedImage = 1103;

} // namespace

CExport_Feld::CExport_Feld() : CDefinitionRecord(NewestLayout, NewestLayout, FirstLayoutWithNote) {}

const DefinitionClassTable& CExport_Feld::GetClassTable() const
{
    // Built once on the first call and shared by all export fields; it holds member pointers, not
    // values. The fields stand in the order of the stored image, and Since names the first layout
    // that has the value: a layout 6 image has "exportieren" (3) but not "Anzahl Zeichen" (7). The
    // two child lists must keep the order of ConditionList (0) and RuleList (1), because the code
    // reaches them by index.
    static const DefinitionClassTable table{
        .pConstants = Export_FeldKind().pConstants,
        .fields = {TextField(L"Feldname", &CExport_Feld::m_Feldname).WithKeyName(),
                   TextField(L"Exportname", &CExport_Feld::m_Exportname).WithKeyName(),
                   FlagField(L"exportieren", &CExport_Feld::m_exportieren, 1).Since(3).NoPlaceholder(),
                   FlagField(L"Zeichenanzahl begrenzen", &CExport_Feld::m_ZeichenanzahlBegrenzen, 0)
                       .Since(7)
                       .NoPlaceholder(),
                   IntField(L"Anzahl Zeichen", &CExport_Feld::m_AnzahlZeichen, 30).Since(7).Unlisted(),
                   FlagField(L"Exportinhalt vorgeben", &CExport_Feld::m_ExportinhaltVorgeben, 0)
                       .Since(8)
                       .NoPlaceholder(),
                   TextField(L"Exporttext", &CExport_Feld::m_Exporttext).WithKeyName().Since(8)},
        .childLists = {{L"Bedingung"}, {L"Export Textaustausch", L"Export_Textaustausch"}},
        .commands = {ID_DEFINITION_LOESCHEN, ID_EXPORT_FELD_NICHTS, ID_EXPORT_FELD_NEUE_BEDINGUNG,
                     ID_EXPORT_FELD_NEU_TEXTAUSTAUSCH},
        .newChildCommands = {{ID_EXPORT_FELD_NEUE_BEDINGUNG, BedingungKind(), ConditionList},
                             {ID_EXPORT_FELD_NEU_TEXTAUSTAUSCH, Export_TextaustauschKind(), RuleList}},
        .dropChildren = {{BedingungKind(), ConditionList}, {Export_TextaustauschKind(), RuleList}},
        .dataKinds = {Export_FeldKind(), BedingungKind(), Export_TextaustauschKind()},
        .childCopies = {{BedingungKind(), ConditionList}, {Export_TextaustauschKind(), RuleList}},
        .acceptedChildren = {RUNTIME_CLASS(CExport_Feld), BedingungKind().pClass,
                             Export_TextaustauschKind().pClass},
    };
    return table;
}

CString CExport_Feld::GetDisplayName()
{
    return m_Feldname;
}

int CExport_Feld::GetImageIndex()
{
    return ApplicationImageIndex(m_exportieren != 0 ? ExportedImage : NotExportedImage);
}

// The base class decides first; only a command it does not handle is looked up in the field's own
// list.
int CExport_Feld::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    if (CDefinitionRecord::OnUpdateCommand(commandId, pCmdUI))
        return 1;
    return EnableListedCommand(commandId, pCmdUI,
                               {13100, 13102, 13103, 13200, 13202, 13203, 13300, 13302, 13303});
}

void CExport_Feld::ToggleMark()
{
    // Any value other than 0 counts as exported, so 1 and 5 both become 0, and 0 becomes 1.
    m_exportieren = m_exportieren != 0 ? 0 : 1;
    if (CTreeDocument* pRoot = GetRootDocument())
        pRoot->NotifyModified(this, nullptr);
    // A switch nobody saves would be lost without a question when the project closes.
    SetModified();
    // The field's own document and the root document are both marked as changed; either may be
    // null.
    if (CTreeDocument* pDocument = GetDocument())
        pDocument->SetModifiedFlag(TRUE);
    if (CTreeDocument* pRoot = GetRootDocument())
        pRoot->SetModifiedFlag(TRUE);
}

CString CExport_Feld::GetFeldname() const
{
    return m_Feldname;
}

// The name does several jobs: it is the tree label, the key for the record's value in CellValue,
// the field name given to the conditions, and the header text while "Exportname" is empty.
void CExport_Feld::SetFeldname(const CString& name)
{
    m_Feldname = name;
}

CString CExport_Feld::GetExportname() const
{
    return m_Exportname;
}

void CExport_Feld::SetExportname(const CString& name)
{
    m_Exportname = name;
}

int CExport_Feld::GetExportieren() const
{
    return m_exportieren;
}

// Stores the value only. ToggleMark is the way that also notifies the tree and marks the
// documents.
void CExport_Feld::SetExportieren(int exportieren)
{
    m_exportieren = exportieren;
}

int CExport_Feld::GetZeichenanzahlBegrenzen() const
{
    return m_ZeichenanzahlBegrenzen;
}

void CExport_Feld::SetZeichenanzahlBegrenzen(int limit)
{
    m_ZeichenanzahlBegrenzen = limit;
}

int CExport_Feld::GetAnzahlZeichen() const
{
    return m_AnzahlZeichen;
}

// Takes effect only while "Zeichenanzahl begrenzen" is not 0: with the default 30 and the switch
// off, a value of 50 units is written whole.
void CExport_Feld::SetAnzahlZeichen(int count)
{
    m_AnzahlZeichen = count;
}

int CExport_Feld::GetExportinhaltVorgeben() const
{
    return m_ExportinhaltVorgeben;
}

// When not 0, "Exporttext" replaces the record's value and skips flattening and limit, but the
// replace rules still run over it.
void CExport_Feld::SetExportinhaltVorgeben(int fixed)
{
    m_ExportinhaltVorgeben = fixed;
}

CString CExport_Feld::GetExporttext() const
{
    return m_Exporttext;
}

void CExport_Feld::SetExporttext(const CString& text)
{
    m_Exporttext = text;
}

CObArray* CExport_Feld::GetBedingungen() const
{
    return GetChildList(ConditionList);
}

CObArray* CExport_Feld::GetTextaustausch() const
{
    return GetChildList(RuleList);
}

// A list not yet created and an empty one both count as no conditions. Serialize relies on this to
// choose layout 6 over 5 when there is something to lose.
bool CExport_Feld::HasConditions() const
{
    const CObArray* pList = GetBedingungen();
    return pList != nullptr && pList->GetSize() > 0;
}

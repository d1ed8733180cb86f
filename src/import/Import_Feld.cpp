// The import field's class table, identity, fields, commands and stored image.

#include "import/Import_Feld.h"

#include "import/ImportKinds.h"
#include "model/ObjectFactory.h"
#include "platform/Archive.h"
#include "shell/ApplicationImageIndexes.h"

IMPLEMENT_SERIAL(CImport_Feld, CDefinitionRecord, 1)

namespace
{
// Constructed during static initialization, so the type name is registered without any call from
// this class.
const TreeObjectTypeRegistration<CImport_Feld> registration(L"Import_Feld");

constexpr int NewestLayout = 6;
// Layout 1 has no note.
constexpr int FirstLayoutWithNote = 2;
constexpr int FirstLayoutWithRules = 5;
constexpr int FirstLayoutWithExtraColumns = 6;

constexpr UINT GivesValueImage = 1102;
} // namespace

CImport_Feld::CImport_Feld() : CDefinitionRecord(NewestLayout, NewestLayout, FirstLayoutWithNote) {}

CImport_Feld* CImport_Feld::CreateImportFeldFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return RecordFromDataObject<CImport_Feld>(Import_FeldKind(), pDataObject, pParent);
}

const DefinitionClassTable& CImport_Feld::GetClassTable() const
{
    // Built at the first call and shared by all fields. The child lists are given as rules, then
    // extra columns, and the code below reaches them through RuleList and ExtraColumnList, so
    // order and indexes must agree. A further child kind has to be entered in each of the tables
    // for commands, drops, data kinds, copies and accepted children.
    static const DefinitionClassTable table{
        .pConstants = Import_FeldKind().pConstants,
        .fields = {TextField(L"Importname", &CImport_Feld::m_Importname).WithKeyName(),
                   TextField(L"Spaltenname in Textdatei", &CImport_Feld::m_Spaltenname).WithKeyName(),
                   IntField(L"Spalte in Textdatei", &CImport_Feld::m_Spalte, 0).Unlisted()},
        .childLists = {{L"Importfeldergänzung", L"Importfelderganzung"}, {L"Zusatzspalte"}},
        .commands = {ID_DEFINITION_LOESCHEN, ID_IMPORT_FELD_NEU_NUMMERNKREIS, ID_IMPORT_FELD_NEU_SUCHTEXT,
                     ID_IMPORT_FELD_NEU_VORZEICHEN, ID_IMPORT_FELD_NEU_ZUSATZSPALTE},
        .newChildCommands = {{ID_IMPORT_FELD_NEU_NUMMERNKREIS, NummernkreisKind(), RuleList},
                             {ID_IMPORT_FELD_NEU_SUCHTEXT, SuchtextKind(), RuleList},
                             {ID_IMPORT_FELD_NEU_VORZEICHEN, VorzeichenKind(), RuleList},
                             {ID_IMPORT_FELD_NEU_ZUSATZSPALTE, ZusatzspalteKind(), ExtraColumnList}},
        .dropChildren = {{NummernkreisKind(), RuleList},
                         {SuchtextKind(), RuleList},
                         {VorzeichenKind(), RuleList},
                         {ZusatzspalteKind(), ExtraColumnList}},
        .dataKinds = {NummernkreisKind(), SuchtextKind(), VorzeichenKind(), ZusatzspalteKind()},
        .childCopies = {{NummernkreisKind(), RuleList},
                        {SuchtextKind(), RuleList},
                        {VorzeichenKind(), RuleList},
                        {ZusatzspalteKind(), ExtraColumnList}},
        .acceptedChildren = {NummernkreisKind().pClass, SuchtextKind().pClass, VorzeichenKind().pClass,
                             ZusatzspalteKind().pClass},
    };
    return table;
}

CString CImport_Feld::GetDisplayName()
{
    return m_Importname;
}

int CImport_Feld::GetImageIndex()
{
    // The same condition under which an import run takes a value from the field for a new record.
    // A field with column 0 and one rule gets this image; one with only extra columns does not.
    if (m_Spalte > 0 || HasRules())
        return ApplicationImageIndex(GivesValueImage);
    return CDefinitionRecord::GetImageIndex();
}

void CImport_Feld::Serialize(CArchive& ar)
{
    // A layout kept under "NOUPDATE" that has no room for the field's children would
    // lose them; the field goes out in the first layout that holds them.
    const int storeVersion = GetStoreVersion();
    // Extra columns are tested first because layout 6 holds both lists. A field kept at layout 4
    // with one rule goes out in layout 5, and with an extra column as well in layout 6; one kept
    // at layout 5 with rules alone stays there.
    if (ar.IsStoring() && storeVersion < FirstLayoutWithExtraColumns && HasExtraColumns())
        StoreInLayout(ar, FirstLayoutWithExtraColumns);
    else if (ar.IsStoring() && storeVersion < FirstLayoutWithRules && HasRules())
        StoreInLayout(ar, FirstLayoutWithRules);
    else
        CDefinitionRecord::Serialize(ar);
}

// Layout 6 leaves both lists to the base class, layout 5 carries the rules alone, and older
// layouts carry no list, so nothing may be read from the archive for them.
void CImport_Feld::SerializeChildLists(CArchive& ar, int version, int withChildren)
{
    if (version >= FirstLayoutWithExtraColumns)
    {
        CDefinitionRecord::SerializeChildLists(ar, version, withChildren);
        return;
    }
    if (version < FirstLayoutWithRules)
        return;
    if (ar.IsStoring())
        WriteChildArray(ar, ChildListSlot(RuleList), withChildren);
    else
        ReadChildArray(ar, ChildListSlot(RuleList), withChildren);
}

// The empty body replaces the inherited command, so calling it leaves the clipboard as it is.
void CImport_Feld::Copy() {}

void CImport_Feld::Paste() {}

// The three rule kinds go into one common list; only NewZusatzspalte fills the other.
void CImport_Feld::NewNummernkreis()
{
    CreateChildOfKind({NummernkreisKind(), RuleList});
}

void CImport_Feld::NewSuchtext()
{
    CreateChildOfKind({SuchtextKind(), RuleList});
}

void CImport_Feld::NewVorzeichen()
{
    CreateChildOfKind({VorzeichenKind(), RuleList});
}

void CImport_Feld::NewZusatzspalte()
{
    CreateChildOfKind({ZusatzspalteKind(), ExtraColumnList});
}

// A missing list and an empty one count alike. The answer decides both the image and the layout
// the field is stored in.
bool CImport_Feld::HasRules() const
{
    const CObArray* pList = GetImportfelderganzungen();
    return pList != nullptr && pList->GetSize() > 0;
}

bool CImport_Feld::HasExtraColumns() const
{
    const CObArray* pList = GetZusatzspalten();
    return pList != nullptr && pList->GetSize() > 0;
}

CString CImport_Feld::GetImportname() const
{
    return m_Importname;
}

void CImport_Feld::SetImportname(const CString& name)
{
    m_Importname = name;
}

CString CImport_Feld::GetSpaltenname() const
{
    return m_Spaltenname;
}

void CImport_Feld::SetSpaltenname(const CString& name)
{
    m_Spaltenname = name;
}

int CImport_Feld::GetSpalte() const
{
    return m_Spalte;
}

// Columns count from 1. With 0 or less the field reads no column of its own and gives a value only
// through its rules, and then only to new records.
void CImport_Feld::SetSpalte(int column)
{
    m_Spalte = column;
}

// May be null, so callers test the pointer before asking for the size. The list remains the
// field's.
CObArray* CImport_Feld::GetImportfelderganzungen() const
{
    return GetChildList(RuleList);
}

CObArray* CImport_Feld::GetZusatzspalten() const
{
    return GetChildList(ExtraColumnList);
}

void CImport_Feld::SetImportfelderganzungen(CObArray* pList)
{
    SetList(RuleList, pList);
}

void CImport_Feld::SetZusatzspalten(CObArray* pList)
{
    SetList(ExtraColumnList, pList);
}

// The field takes pList over and deletes its former list, so pointers fetched earlier through the
// getters must not be used afterwards. Null leaves the field without that list.
void CImport_Feld::SetList(int list, CObArray* pList)
{
    // Without this test, setting the list the field already holds would delete it and then store
    // the dead pointer.
    if (ChildListSlot(list) == pList)
        return;
    DeleteChildList(list);
    ChildListSlot(list) = pList;
}

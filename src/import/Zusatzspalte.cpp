/*
 * Holds the settings of one extra column: its heading, its number and the prefix for its text. The
 * class itself does no importing; it keeps the values and describes them in a table that names the
 * stored fields, the commands, the data kind and the accepted child class. Stored names and
 * members meet in that table alone.
 */
#include "import/Zusatzspalte.h"

#include "foundation/text/stringtables/StringTable.h"
#include "import/ImportKinds.h"
#include "model/ObjectFactory.h"

// The 1 is MFC's schema number, which CArchive compares when it loads an object. It is separate
// from NewestLayout, which goes to the base class.
IMPLEMENT_SERIAL(CZusatzspalte, CDefinitionRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CZusatzspalte> registration(L"Zusatzspalte");

constexpr int NewestLayout = 1;
constexpr UINT ZusatzspalteText = 10435;
} // namespace

CZusatzspalte::CZusatzspalte() : CDefinitionRecord(NewestLayout) {}

CZusatzspalte* CZusatzspalte::CreateZusatzspalteFromDataObject(COleDataObject* pDataObject,
                                                               CTreeEntry* pParent)
{
    return RecordFromDataObject<CZusatzspalte>(ZusatzspalteKind(), pDataObject, pParent);
}

const DefinitionClassTable& CZusatzspalte::GetClassTable() const
{
    // Designated initialisers must follow the order in which DefinitionClassTable declares its
    // members, so a new entry cannot go just anywhere.
    static const DefinitionClassTable table{
        .pConstants = ZusatzspalteKind().pConstants,
        .fields = {TextField(L"Spaltenname in Textdatei", &CZusatzspalte::m_Spaltenname).WithKeyName(),
                   IntField(L"Spalte in Textdatei", &CZusatzspalte::m_Spalte, 0).Unlisted(),
                   TextField(L"Prefix", &CZusatzspalte::m_Prefix).WithKeyName()},
        .commands = {ID_DEFINITION_KOPIEREN, ID_DEFINITION_LOESCHEN, ID_DEFINITION_EINFUEGEN},
        .dataKinds = {ZusatzspalteKind()},
        .acceptedChildren = {RUNTIME_CLASS(CZusatzspalte)},
    };
    return table;
}

CString CZusatzspalte::GetDisplayName()
{
    return LoadResString(ZusatzspalteText);
}

CString CZusatzspalte::GetSpaltenname() const
{
    return m_Spaltenname;
}

void CZusatzspalte::SetSpaltenname(const CString& name)
{
    m_Spaltenname = name;
}

int CZusatzspalte::GetSpalte() const
{
    return m_Spalte;
}

void CZusatzspalte::SetSpalte(int column)
{
    m_Spalte = column;
}

CString CZusatzspalte::GetPrefix() const
{
    return m_Prefix;
}

void CZusatzspalte::SetPrefix(const CString& prefix)
{
    m_Prefix = prefix;
}

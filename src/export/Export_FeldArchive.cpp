// The export field's stored image in its eight layouts.

#include "export/Export_Feld.h"

#include "platform/Archive.h"

namespace
{
constexpr int FirstLayoutWithList = 2;
constexpr int LayoutWithSchemaRule = 5;
constexpr int FirstLayoutWithChildLists = 6;
constexpr int FirstLayoutWithRules = 8;
} // namespace

void CExport_Feld::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
    {
        // Asked before the note is read: the archive answers the schema only once.
        m_LoadSchema = ar.GetObjectSchema();
        CDefinitionRecord::Serialize(ar);
        return;
    }
    // Layout 5 written here has no room for conditions, so a field that has some and
    // keeps layout 5 goes out in layout 6 instead of losing them.
    if (GetStoreVersion() == LayoutWithSchemaRule && HasConditions())
        StoreInLayout(ar, FirstLayoutWithChildLists);
    else
        CDefinitionRecord::Serialize(ar);
}

void CExport_Feld::SerializeFields(CArchive& ar, int version)
{
    CDefinitionRecord::SerializeFields(ar, version);
    if (version < FirstLayoutWithList || version >= FirstLayoutWithChildLists)
        return;
    // While writing there is no schema of a file, so layout 5 never writes the list.
    if (version == LayoutWithSchemaRule && (ar.IsStoring() || m_LoadSchema != 0))
        return;
    if (ar.IsStoring())
    {
        WriteChildArray(ar, ChildListSlot(ConditionList), 1);
        return;
    }
    // The list read takes the place of the one the field had.
    DeleteChildList(ConditionList);
    ReadChildArray(ar, ChildListSlot(ConditionList), 1);
}

void CExport_Feld::SerializeChildLists(CArchive& ar, int version, int withChildren)
{
    if (version >= FirstLayoutWithRules)
    {
        CDefinitionRecord::SerializeChildLists(ar, version, withChildren);
        return;
    }
    if (version < FirstLayoutWithChildLists)
        return;
    if (ar.IsStoring())
        WriteChildArray(ar, ChildListSlot(ConditionList), withChildren);
    else
        ReadChildArray(ar, ChildListSlot(ConditionList), withChildren);
}

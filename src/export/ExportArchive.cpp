// The export definition's stored image in its eight layouts.

#include "export/Export.h"

#include "platform/Archive.h"

namespace
{
constexpr int LastLayoutWithListInFields = 5;
constexpr int LayoutWithoutList = 6;
constexpr int FirstLayoutWithChildList = 7;
} // namespace

void CExport::Serialize(CArchive& ar)
{
    // Layout 6 has no room for fields, so a definition that has some and keeps layout 6
    // goes out in layout 7 instead of losing them.
    if (ar.IsStoring() && GetStoreVersion() == LayoutWithoutList && HasFields())
        StoreInLayout(ar, FirstLayoutWithChildList);
    else
        CDefinitionRecord::Serialize(ar);
}

void CExport::SerializeFields(CArchive& ar, int version)
{
    CDefinitionRecord::SerializeFields(ar, version);
    if (version > LastLayoutWithListInFields)
        return;
    if (ar.IsStoring())
    {
        WriteChildArray(ar, ChildListSlot(FieldList), 1);
        return;
    }
    // The list read takes the place of the one the definition had, in a clone too.
    DeleteChildList(FieldList);
    ReadChildArray(ar, ChildListSlot(FieldList), 1);
}

void CExport::SerializeChildLists(CArchive& ar, int version, int withChildren)
{
    if (version >= FirstLayoutWithChildList)
        CDefinitionRecord::SerializeChildLists(ar, version, withChildren);
}

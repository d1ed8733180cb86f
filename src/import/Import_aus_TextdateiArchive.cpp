// The import definition's stored image in its eight layouts.

#include "import/Import_aus_Textdatei.h"

#include "platform/Archive.h"

namespace
{
constexpr int LastLayoutWithListInFields = 4;
constexpr int LayoutWithoutList = 5;
constexpr int FirstLayoutWithChildList = 6;
} // namespace

void CImport_aus_Textdatei::Serialize(CArchive& ar)
{
    // Layout 5 has no room for fields, so a definition that has some and keeps layout 5
    // goes out in layout 6 instead of losing them.
    if (ar.IsStoring() && GetStoreVersion() == LayoutWithoutList && HasFields())
        StoreInLayout(ar, FirstLayoutWithChildList);
    else
        CDefinitionRecord::Serialize(ar);
}

void CImport_aus_Textdatei::SerializeFields(CArchive& ar, int version)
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

void CImport_aus_Textdatei::SerializeChildLists(CArchive& ar, int version, int withChildren)
{
    if (version >= FirstLayoutWithChildList)
        CDefinitionRecord::SerializeChildLists(ar, version, withChildren);
}

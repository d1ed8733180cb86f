/*
 * Rebuilds a report list from a column table; old rows and columns go first, so a second call
 * replaces them.
 */
#include "panes/ui/ListColumnSetup.h"

#include "foundation/text/stringtables/StringTable.h"
#include "ui/controls/ListCtrlEx.h"

#include <vector>

void SetupListColumns(CListCtrlEx& list, const ListColumn* pColumns, size_t count)
{
    list.DeleteAllItems();
    list.DeleteAllColumns();
    // SetColumnTypes takes one array, so the types are gathered by column index during the loop.
    std::vector<BYTE> types(count);
    for (size_t i = 0; i < count; ++i)
    {
        list.InsertColumn(static_cast<long>(i), wxString(LoadResString(pColumns[i].nTitleId).GetString()),
                          pColumns[i].nFormat, pColumns[i].nWidth);
        types[i] = pColumns[i].nSortType;
    }
    list.SetColumnTypes(types.data(), static_cast<unsigned int>(count));
    list.m_bSortEnabled = true;
}

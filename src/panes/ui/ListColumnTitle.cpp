/*
 * Changes the header text of one existing column; a column out of range is ignored.
 */
#include "panes/ui/ListColumnTitle.h"

#include "foundation/text/stringtables/StringTable.h"

#include <wx/listctrl.h>

void SetColumnTitle(wxListCtrl& list, int column, UINT nStringId)
{
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT | wxLIST_MASK_WIDTH);
    if (column < 0 || column >= list.GetColumnCount() || !list.GetColumn(column, item))
        return;
    const CString title = LoadResString(nStringId);
    if (title.IsEmpty())
        return;
    // With the mask narrowed to the text, SetColumn leaves width and alignment as they are.
    item.SetMask(wxLIST_MASK_TEXT);
    item.SetText(wxString(title.GetString()));
    list.SetColumn(column, item);
}

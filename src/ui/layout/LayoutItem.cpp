/*
 * Supplies the defaults for items that match no window and draw nothing for debugging.
 */
#include "ui/layout/LayoutItem.h"

IMPLEMENT_DYNAMIC(CLayoutItem, CObject)

int CLayoutItem::IsItemOfWindow(const wxWindow*) const
{
    return 0;
}

void CLayoutItem::DebugDraw(wxDC*, int, int) const {}

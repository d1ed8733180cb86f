/*
 * Deletes a tree item when its job runs, unless the tree has gone.
 */
#include "scanning/ui/DeleteItemJob.h"

void CDeleteItem::Run()
{
    if (m_pTree && m_Item.IsOk())
        m_pTree->Delete(m_Item);
    // Set even when nothing was deleted, because IsDone answers with it.
    m_Done = TRUE;
}

/*
 * Each self-test hands the case list of one tree operation to RunTreeCtrlExCases and returns that
 * result as its own. The Test methods hold no expectations and share no state here, so a new
 * scenario for an operation belongs in the function that supplies its cases, while a change to how
 * cases are run belongs in the runner.
 */
#include "ui/controls/TreeCtrlExSelfTests.h"

#include "ui/controls/TreeCtrlExCases.h"

BOOL CTest_DeleteAllChildren::Test()
{
    return RunTreeCtrlExCases(DeleteAllChildrenCases());
}

BOOL CTest_DeleteDummy::Test()
{
    return RunTreeCtrlExCases(DeleteDummyCases());
}

BOOL CTest_DeleteFirstChild::Test()
{
    return RunTreeCtrlExCases(DeleteFirstChildCases());
}

BOOL CTest_ExpandChildItems::Test()
{
    return RunTreeCtrlExCases(ExpandChildItemsCases());
}

BOOL CTest_ExpandParent::Test()
{
    return RunTreeCtrlExCases(ExpandParentCases());
}

BOOL CTest_FindItemData::Test()
{
    return RunTreeCtrlExCases(FindItemDataCases());
}

BOOL CTest_GetLastItem::Test()
{
    return RunTreeCtrlExCases(GetLastItemCases());
}

BOOL CTest_GetNextItem::Test()
{
    return RunTreeCtrlExCases(GetNextItemCases());
}

BOOL CTest_GetPrevItem::Test()
{
    return RunTreeCtrlExCases(GetPrevItemCases());
}

BOOL CTest_GetTreeEntry::Test()
{
    return RunTreeCtrlExCases(GetTreeEntryCases());
}

BOOL CTest_OnDragOver::Test()
{
    return RunTreeCtrlExCases(OnDragOverCases());
}

BOOL CTest_OnDrop::Test()
{
    return RunTreeCtrlExCases(OnDropCases());
}

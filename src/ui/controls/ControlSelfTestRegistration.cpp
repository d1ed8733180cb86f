/*
 * Registers the self-test classes of the two controls, each under its class name, in one guarded
 * pass however often it is called.
 */
#include "ui/controls/ControlSelfTestRegistration.h"

#include "ui/controls/TreeCtrlExSelfTests.h"
#include "ui/controls/TreeEntryListctrlSelfTests.h"

#include <mutex>

void RegisterControlSelfTests()
{
    static std::once_flag once;
    // A second thread arriving during the first pass waits until it ends. If a registration
    // throws, the flag stays unset, and the next call runs the whole list again from the top.
    std::call_once(once,
                   []
                   {
                       // Class and name are given separately, so both must be changed when a test
                       // is renamed, and a new test needs a line of its own here.
                       RegisterSelfTestClass<CTest_TreeEntryListctrl>(L"CTest_TreeEntryListctrl");
                       RegisterSelfTestClass<CTest_DeleteAllChildren>(L"CTest_DeleteAllChildren");
                       RegisterSelfTestClass<CTest_DeleteDummy>(L"CTest_DeleteDummy");
                       RegisterSelfTestClass<CTest_DeleteFirstChild>(L"CTest_DeleteFirstChild");
                       RegisterSelfTestClass<CTest_ExpandChildItems>(L"CTest_ExpandChildItems");
                       RegisterSelfTestClass<CTest_ExpandParent>(L"CTest_ExpandParent");
                       RegisterSelfTestClass<CTest_FindItemData>(L"CTest_FindItemData");
                       RegisterSelfTestClass<CTest_GetLastItem>(L"CTest_GetLastItem");
                       RegisterSelfTestClass<CTest_GetNextItem>(L"CTest_GetNextItem");
                       RegisterSelfTestClass<CTest_GetPrevItem>(L"CTest_GetPrevItem");
                       RegisterSelfTestClass<CTest_GetTreeEntry>(L"CTest_GetTreeEntry");
                       RegisterSelfTestClass<CTest_OnDragOver>(L"CTest_OnDragOver");
                       RegisterSelfTestClass<CTest_OnDrop>(L"CTest_OnDrop");
                   });
}

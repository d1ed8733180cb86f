/*
 * Gathers the self-tests of several system folders in one function, so that a start-up needs a
 * single call to enter them. The list sits inside a call_once body, which makes repeated and
 * simultaneous calls harmless. A new test needs its header included above and its own line in that
 * body.
 */
#include "foundation/system/program/SystemServiceSelfTestRegistration.h"

#include "foundation/system/paths/DirectorySelfTests.h"
#include "foundation/system/objects/ObjectCompareSelfTests.h"
#include "foundation/system/containers/PointerContainerSelfTests.h"
#include "foundation/system/processes/ProcessSelfTests.h"
#include "foundation/system/jobs/ScopeGuardSelfTests.h"
#include "foundation/system/containers/SortingSelfTests.h"
#include "foundation/system/containers/TextContainerSelfTests.h"

#include <mutex>

void RegisterSystemServiceSelfTests()
{
    static std::once_flag once;
    // A second thread arriving during the first call waits until the whole list is entered, so no
    // caller returns with half of it. If an entry throws, the flag stays unset and a later call
    // runs the list again from its first line.
    std::call_once(once,
                   []
                   {
                       // Each class is given twice, as the type and as its name in text. The
                       // compiler checks only the type, so a renamed class needs its text changed
                       // by hand.
                       RegisterSelfTestClass<CTest_CompareObjects>(L"CTest_CompareObjects");
                       RegisterSelfTestClass<CTest_CopyObjectData>(L"CTest_CopyObjectData");
                       RegisterSelfTestClass<CTest_TestIs>(L"CTest_TestIs");
                       RegisterSelfTestClass<CTest_ScopeGuard>(L"CTest_ScopeGuard");
                       RegisterSelfTestClass<CTest_Swap>(L"CTest_Swap");
                       // This test starts real programs, unlike CTest_Exec below, which returns
                       // TRUE at once.
                       RegisterSelfTestClass<CTest_DosCommand>(L"CTest_DosCommand");
                       RegisterSelfTestClass<CTest_Exec>(L"CTest_Exec");
                       RegisterSelfTestClass<CTest_Directory>(L"CTest_Directory");
                       RegisterSelfTestClass<CTest_RelativePath>(L"CTest_RelativePath");
                       RegisterSelfTestClass<CTest_TestSortedArray>(L"CTest_TestSortedArray");
                       RegisterSelfTestClass<CTest_TestSortString>(L"CTest_TestSortString");
                       RegisterSelfTestClass<CTest_IndexedContainer>(L"CTest_IndexedContainer");
                       RegisterSelfTestClass<CTest_LIFO>(L"CTest_LIFO");
                       RegisterSelfTestClass<CTest_Stack>(L"CTest_Stack");
                       RegisterSelfTestClass<CTest_TestQuickSort>(L"CTest_TestQuickSort");
                       RegisterSelfTestClass<CTest_TestSortObArray>(L"CTest_TestSortObArray");
                       RegisterSelfTestClass<CTest_UniqueTypedArray>(L"CTest_UniqueTypedArray");
                       RegisterSelfTestClass<CTest_FirstItem>(L"CTest_FirstItem");
                       RegisterSelfTestClass<CTest_ItemAt>(L"CTest_ItemAt");
                       RegisterSelfTestClass<CTest_Dictionary>(L"CTest_Dictionary");
                       RegisterSelfTestClass<CTest_IndexArray>(L"CTest_IndexArray");
                       RegisterSelfTestClass<CTest_Unique>(L"CTest_Unique");
                       RegisterSelfTestClass<CTest_UniqueStr>(L"CTest_UniqueStr");
                   });
}

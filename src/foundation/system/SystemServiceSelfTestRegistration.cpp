/*
 * Enters six test classes into the self-test list, each under its class name as text, guarded by a
 * flag that lasts for the whole run.
 */
#include "foundation/system/SystemServiceSelfTestRegistration.h"

#include "foundation/system/DirectorySelfTests.h"
#include "foundation/system/ProcessSelfTests.h"
#include "foundation/system/ScopeGuardSelfTests.h"

#include <mutex>

void RegisterSystemServiceSelfTests()
{
    static std::once_flag once;
    // A second thread calling meanwhile waits until the first has finished, so it too returns with
    // the tests entered. An exception from the lambda leaves the flag unset, and the next call
    // starts the list again.
    std::call_once(once,
                   []
                   {
                       RegisterSelfTestClass<CTest_ScopeGuard>(L"CTest_ScopeGuard");
                       RegisterSelfTestClass<CTest_Swap>(L"CTest_Swap");
                       RegisterSelfTestClass<CTest_DosCommand>(L"CTest_DosCommand");
                       RegisterSelfTestClass<CTest_Exec>(L"CTest_Exec");
                       RegisterSelfTestClass<CTest_Directory>(L"CTest_Directory");
                       RegisterSelfTestClass<CTest_RelativePath>(L"CTest_RelativePath");
                   });
}

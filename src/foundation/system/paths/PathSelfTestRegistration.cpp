/*
 * Registers three test classes under their own names behind one flag; call_once makes concurrent
 * callers wait until the first has finished, so each class is entered once.
 */
#include "foundation/system/paths/PathSelfTestRegistration.h"

#include "foundation/system/paths/PathSelfTests.h"

#include <mutex>

void RegisterPathSelfTests()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       RegisterSelfTestClass<CTest_TestBuildFilename>(L"CTest_TestBuildFilename");
                       RegisterSelfTestClass<CTest_BuildFilename>(L"CTest_BuildFilename");
                       RegisterSelfTestClass<CTest_WriteDir>(L"CTest_WriteDir");
                   });
}

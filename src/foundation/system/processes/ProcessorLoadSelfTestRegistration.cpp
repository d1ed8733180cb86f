/*
 * Enters the processor-load self-test once per program run, even when several threads call the
 * function together.
 */
#include "foundation/system/processes/ProcessorLoadSelfTestRegistration.h"

#include "foundation/system/processes/ProcessorLoadSelfTests.h"

#include <mutex>

void RegisterProcessorLoadSelfTests()
{
    static std::once_flag once;
    std::call_once(once, [] { RegisterSelfTestClass<CTest_TestGetCPU>(L"CTest_TestGetCPU"); });
}

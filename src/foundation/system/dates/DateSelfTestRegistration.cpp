/*
 * Enters the date self-test classes into the program's list, each under its class name as text, in
 * a single guarded run.
 */
#include "foundation/system/dates/DateSelfTestRegistration.h"

#include "foundation/system/dates/DateRangeSelfTests.h"
#include "foundation/system/dates/DateTextSelfTests.h"

#include <mutex>

void RegisterDateSelfTests()
{
    // Shared by all calls. A second thread calling meanwhile waits until the entries are made; if
    // the run throws, the flag stays open and the next call tries again.
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       RegisterSelfTestClass<CTest_Datumsfunktionen>(L"CTest_Datumsfunktionen");
                       RegisterSelfTestClass<CTest_DateIsOlder>(L"CTest_DateIsOlder");
                       RegisterSelfTestClass<CTest_DateRageCommon>(L"CTest_DateRageCommon");
                       RegisterSelfTestClass<CTest_DateRangeCommonMonth>(L"CTest_DateRangeCommonMonth");
                       RegisterSelfTestClass<CTest_DateRangeDays>(L"CTest_DateRangeDays");
                       RegisterSelfTestClass<CTest_DateRangeMonth>(L"CTest_DateRangeMonth");
                       RegisterSelfTestClass<CTest_Datumsreihe>(L"CTest_Datumsreihe");
                       RegisterSelfTestClass<CTest_MonatPlusMinus>(L"CTest_MonatPlusMinus");
                   });
}

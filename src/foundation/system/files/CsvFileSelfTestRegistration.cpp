/*
 * Enters the test class under a once flag, so repeated or concurrent calls register it a single
 * time.
 */
#include "foundation/system/files/CsvFileSelfTestRegistration.h"

#include "foundation/system/files/CsvFileSelfTests.h"

#include <mutex>

void RegisterCsvFileSelfTests()
{
    static std::once_flag once;
    std::call_once(once, [] { RegisterSelfTestClass<CTest_TestCSV>(L"CTest_TestCSV"); });
}

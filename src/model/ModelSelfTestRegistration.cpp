/*
 * Registers the self-test classes of the tree model under their names, once per program run
 * however often it is called.
 */
#include "model/ModelSelfTestRegistration.h"

#include "model/StrukturzaehlerSelfTests.h"
#include "model/TreeEntrySelfTests.h"

#include <mutex>

void RegisterModelSelfTests()
{
    static std::once_flag once;
    // Concurrent callers wait until the first has finished. If a registration throws, the flag
    // stays unset and the next call starts again from the first class.
    std::call_once(once,
                   []
                   {
                       RegisterSelfTestClass<CTest_CheckDataNote>(L"CTest_CheckDataNote");
                       RegisterSelfTestClass<CTest_Delete>(L"CTest_Delete");
                       RegisterSelfTestClass<CTest_Position>(L"CTest_Position");
                       RegisterSelfTestClass<CTest_Ebene>(L"CTest_Ebene");
                       RegisterSelfTestClass<CTest_Str>(L"CTest_Str");
                       RegisterSelfTestClass<CTest_Strukturzaehler>(L"CTest_Strukturzaehler");
                   });
}

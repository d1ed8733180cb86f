/*
 * Passes as soon as GetCPU returns, which takes about 200 ms.
 */
#include "foundation/system/processes/ProcessorLoadSelfTests.h"

#include "foundation/system/processes/ProcessorLoad.h"

BOOL CTest_TestGetCPU::Test()
{
    GetCPU();
    return TRUE;
}

#include "foundation/system/ProcessorLoadSelfTests.h"

#include "foundation/system/ProcessorLoad.h"

BOOL CTest_TestGetCPU::Test()
{
    GetCPU();
    return TRUE;
}

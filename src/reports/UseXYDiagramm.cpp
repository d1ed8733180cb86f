/*
 * One static mutex, locked by the scope object's constructor and unlocked by its destructor.
 */
#include "reports/UseXYDiagramm.h"

#include "platform/Sync.h"

namespace
{
CMutex g_ChartMutex;
} // namespace

CMutex& GetChartMutex()
{
    return g_ChartMutex;
}

CUseXYDiagramm::CUseXYDiagramm()
{
    g_ChartMutex.Lock(INFINITE);
}

CUseXYDiagramm::~CUseXYDiagramm()
{
    g_ChartMutex.Unlock();
}

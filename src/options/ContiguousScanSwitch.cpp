/*
 * Keeps one file-local pointer that installing overwrites and asking returns, with no lock and no
 * delete.
 */
#include "options/ContiguousScanSwitch.h"

namespace
{
IContiguousScanSwitch* g_pContiguousScanSwitch = nullptr;
}

void SetContiguousScanSwitch(IContiguousScanSwitch* pSwitch)
{
    g_pContiguousScanSwitch = pSwitch;
}

IContiguousScanSwitch* GetContiguousScanSwitch()
{
    return g_pContiguousScanSwitch;
}

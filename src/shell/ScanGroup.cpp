#include "shell/ScanGroup.h"

namespace ScanGroup
{
int ConnectedScanning = 0;
CTreeEntry* CurrentMainDocument = nullptr;
int PageCounter = 0;
} // namespace ScanGroup

namespace
{
std::function<void()>& ScanStatusRefresh()
{
    static std::function<void()> refresh;
    return refresh;
}
} // namespace

void SetScanStatusRefresh(std::function<void()> refresh)
{
    ScanStatusRefresh() = std::move(refresh);
}

void RefreshScanStatus()
{
    if (ScanStatusRefresh())
        ScanStatusRefresh()();
}

/*
 * Keeps the state of connected scanning in plain shared variables and gives the rest of the
 * program narrow ways to reach it. CScanGroup holds no data, so its methods read and set the same
 * variables as direct users of the namespace. The two installed functions may be absent, and both
 * callers test for that first.
 */
#include "shell/ScanGroup.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "options/Options.h"

namespace ScanGroup
{
int ConnectedScanning = 0;
CTreeEntry* CurrentMainDocument = nullptr;
int PageCounter = 0;
CString OneShotFileName;
int OneShotFileNameOn = 0;

CTreeEntry* ValidMainDocument()
{
    // The pointer is not owned, so it is checked against the live objects before it is handed out.
    return CurrentMainDocument != nullptr && IsValidPtr(CurrentMainDocument) ? CurrentMainDocument : nullptr;
}

void Reset()
{
    // The one-shot file name and its flag are left as they are.
    ConnectedScanning = g_Options.GetZusammenhaengendScannenDefault();
    CurrentMainDocument = nullptr;
    PageCounter = 0;
}
} // namespace ScanGroup

bool CScanGroup::IsScanGroupOpen() const
{
    return ScanGroup::ValidMainDocument() != nullptr;
}

void CScanGroup::SetContiguousScan(bool on)
{
    // Only the mode changes; the main document and the page counter stay.
    ScanGroup::ConnectedScanning = on ? 1 : 0;
}

CScanGroup& GetScanGroup()
{
    static CScanGroup group;
    return group;
}

namespace
{
std::function<CObArray**(CTreeEntry*)>& FollowPageAccess()
{
    static std::function<CObArray**(CTreeEntry*)> access;
    return access;
}

std::function<void()>& ScanStatusRefresh()
{
    static std::function<void()> refresh;
    return refresh;
}
} // namespace

void SetFollowPageListAccess(std::function<CObArray**(CTreeEntry*)> access)
{
    FollowPageAccess() = std::move(access);
}

CObArray** FollowPageListOf(CTreeEntry* pMainDocument)
{
    return FollowPageAccess() && pMainDocument != nullptr ? FollowPageAccess()(pMainDocument) : nullptr;
}

void SetScanStatusRefresh(std::function<void()> refresh)
{
    ScanStatusRefresh() = std::move(refresh);
}

void RefreshScanStatus()
{
    if (ScanStatusRefresh())
        ScanStatusRefresh()();
}

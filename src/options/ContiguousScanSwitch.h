#pragma once
// The program-wide switch for contiguous scanning, which the scan group owns. The
// options dialog sets it after OK while no scan group is open; the scan group installs
// itself here when it starts.

class IContiguousScanSwitch
{
public:
    virtual ~IContiguousScanSwitch() = default;
    virtual bool IsScanGroupOpen() const = 0;
    virtual void SetContiguousScan(bool on) = 0;
};

// The switch stays owned by the caller and must outlive its installation; null removes it.
void SetContiguousScanSwitch(IContiguousScanSwitch* pSwitch);
// Null while none is installed.
IContiguousScanSwitch* GetContiguousScanSwitch();

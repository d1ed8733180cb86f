#pragma once
// The scanner interfaces the user chooses between, as the profile names them under
// "Scanner"/"DriverType": "TWAIN" the in-process source, "TWAIN32" the bridge program,
// "WIA" the device choice; any other text stands for "TWAIN".

#include "platform/CString.h"

enum class ScannerInterface
{
    None = 0, // the choice was cancelled
    Twain = 1,
    Wia = 2,
    Twain32 = 3,
};

// Compared without case.
ScannerInterface InterfaceOfDriverType(const CString& driverType);

// What the profile says about the current choice, read when the choice is offered.
struct ScannerProfile
{
    CString DriverType;
    CString WiaDeviceName;
    CString Twain32SourceName;
    // The in-process source's product name; empty when it holds none.
    CString TwainProductName;
    CString WiaDeviceId;
};
ScannerProfile ReadScannerProfile();
CString CurrentSelectionText(const ScannerProfile& profile);

// Stores a successful choice; a cancelled or failed one stores nothing.
void StoreTwainChoice();
void StoreWiaChoice(const CString& deviceId, const CString& deviceName);
void StoreTwain32Choice(const CString& sourceName);

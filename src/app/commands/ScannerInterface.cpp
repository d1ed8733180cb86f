/*
 * Keeps the scanner choice in one profile section and turns it into a text for the user. The
 * stored driver type decides which interface applies and therefore which device name the text
 * shows. Each store function writes the type together with the names of its own interface and
 * leaves the others' values alone.
 */
#include "app/commands/ScannerInterface.h"

#include "platform/AppProfile.h"

namespace
{
constexpr const wchar_t* Section = L"Scanner";
} // namespace

// Case is ignored, so "wia" is Wia; an empty or unknown text counts as Twain.
ScannerInterface InterfaceOfDriverType(const CString& driverType)
{
    if (driverType.CompareNoCase(L"WIA") == 0)
        return ScannerInterface::Wia;
    if (driverType.CompareNoCase(L"TWAIN32") == 0)
        return ScannerInterface::Twain32;
    return ScannerInterface::Twain;
}

ScannerProfile ReadScannerProfile()
{
    ScannerProfile profile;
    // The default is the type that an unknown text leads to as well, so a profile without the key
    // behaves like one with "TWAIN".
    profile.DriverType = GetProfileString(Section, L"DriverType", L"TWAIN");
    profile.WiaDeviceId = GetProfileString(Section, L"WiaDeviceId", L"");
    profile.WiaDeviceName = GetProfileString(Section, L"WiaDeviceName", L"");
    profile.Twain32SourceName = GetProfileString(Section, L"Twain32SourceName", L"");
    return profile;
}

CString CurrentSelectionText(const ScannerProfile& profile)
{
    switch (InterfaceOfDriverType(profile.DriverType))
    {
    case ScannerInterface::Wia:
        // A missing name shortens the text to the interface alone, so no dash is left hanging.
        return profile.WiaDeviceName.IsEmpty() ? CString(L"Aktuell ausgewählt: WIA-Treiber")
                                               : L"Aktuell ausgewählt: WIA - " + profile.WiaDeviceName;
    case ScannerInterface::Twain32:
        return profile.Twain32SourceName.IsEmpty() ? CString(L"Aktuell ausgewählt: 32-Bit TWAIN")
                                                   : L"Aktuell ausgewählt: 32-Bit TWAIN - " + profile.Twain32SourceName;
    default:
        return profile.TwainProductName.IsEmpty() ? CString(L"Aktuell ist noch kein Scanner ausgewählt.")
                                                  : L"Aktuell ausgewählt: 64-Bit TWAIN - " + profile.TwainProductName;
    }
}

void StoreTwainChoice()
{
    // Only the type changes; device names stored for WIA or TWAIN32 remain in the profile.
    WriteProfileString(Section, L"DriverType", L"TWAIN");
}

void StoreWiaChoice(const CString& deviceId, const CString& deviceName)
{
    WriteProfileString(Section, L"DriverType", L"WIA");
    WriteProfileString(Section, L"WiaDeviceId", deviceId.GetString());
    WriteProfileString(Section, L"WiaDeviceName", deviceName.GetString());
}

void StoreTwain32Choice(const CString& sourceName)
{
    // The type must be spelled as InterfaceOfDriverType compares it, or the choice would be read
    // back as Twain.
    WriteProfileString(Section, L"DriverType", L"TWAIN32");
    WriteProfileString(Section, L"Twain32SourceName", sourceName.GetString());
}

// The scanner interface named by the profile and the text of the current choice.

#include "platform/AppProfile.h"
#include "app/commands/ScannerInterface.h"

#include <gtest/gtest.h>

// Covers the way from the stored profile to the scanner interface and to the text shown for it. A
// driver type is mapped without regard to case, with TWAIN for whatever is not recognised, and the
// last test writes choices to the profile and reads them back.
TEST(ScannerInterfaceTest, TheDriverTypeIsComparedWithoutCaseAndAnythingElseIsTwain)
{
    EXPECT_EQ(InterfaceOfDriverType(L"twain32"), ScannerInterface::Twain32);
    EXPECT_EQ(InterfaceOfDriverType(L"Wia"), ScannerInterface::Wia);
    EXPECT_EQ(InterfaceOfDriverType(L"abc"), ScannerInterface::Twain);
    EXPECT_EQ(InterfaceOfDriverType(L""), ScannerInterface::Twain);
}

TEST(ScannerInterfaceTest, TheCurrentChoiceNamesTheDeviceOrSourceWhenThereIsOne)
{
    struct Case
    {
        ScannerProfile profile;
        const wchar_t* text;
    };
    // The first field is the driver type, the second the WIA device, the third the 32-bit source
    // and the fourth the 64-bit source. WIA and 32-bit TWAIN are named even without a device;
    // plain TWAIN without a source counts as no choice. "abc" falls back to TWAIN, so the text
    // takes "Neu" from the fourth field.
    const Case cases[] = {
        {{L"WIA", L"", L"", L"", L""}, L"Aktuell ausgewählt: WIA-Treiber"},
        {{L"WIA", L"Flachbett", L"", L"", L""}, L"Aktuell ausgewählt: WIA - Flachbett"},
        {{L"TWAIN32", L"", L"", L"", L""}, L"Aktuell ausgewählt: 32-Bit TWAIN"},
        {{L"twain32", L"", L"Alt", L"", L""}, L"Aktuell ausgewählt: 32-Bit TWAIN - Alt"},
        {{L"TWAIN", L"", L"", L"", L""}, L"Aktuell ist noch kein Scanner ausgewählt."},
        {{L"abc", L"", L"", L"Neu", L""}, L"Aktuell ausgewählt: 64-Bit TWAIN - Neu"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrentSelectionText(c.profile), CString(c.text)) << ToUTF8(c.profile.DriverType);
}

TEST(ScannerInterfaceTest, AStoredChoiceIsReadBack)
{
    StoreWiaChoice(L"sane:1", L"Flachbett");
    ScannerProfile profile = ReadScannerProfile();
    EXPECT_EQ(profile.DriverType, CString(L"WIA"));
    EXPECT_EQ(profile.WiaDeviceName, CString(L"Flachbett"));
    EXPECT_EQ(GetProfileString(L"Scanner", L"WiaDeviceId", L""), CString(L"sane:1"));
    EXPECT_EQ(profile.WiaDeviceId, CString(L"sane:1"));
    StoreTwain32Choice(L"Alt");
    profile = ReadScannerProfile();
    EXPECT_EQ(profile.DriverType, CString(L"TWAIN32"));
    EXPECT_EQ(profile.Twain32SourceName, CString(L"Alt"));
    // A change of interface leaves the other interface's device in the profile, so it is still
    // known after switching back.
    EXPECT_EQ(profile.WiaDeviceName, CString(L"Flachbett"));
    // The in-process choice changes only the interface.
    StoreTwainChoice();
    profile = ReadScannerProfile();
    EXPECT_EQ(profile.DriverType, CString(L"TWAIN"));
    EXPECT_EQ(profile.Twain32SourceName, CString(L"Alt"));
    EXPECT_EQ(profile.WiaDeviceId, CString(L"sane:1"));
}

/*
 * Gives the TWAIN client the program's identity and passes each received page to ScanIntake, which
 * files it. One shared client, made on first use, does both.
 */
#include "scanning/ui/MainWindowTwain.h"

#include "scanning/ui/ScanIntake.h"

#include <cstdio>

void CMainWindowTwain::InitIdentity()
{
    constexpr WORD major = 4, minor = 0, build = 8;
    char version[34];
    // Gives "4.0.8".
    std::snprintf(version, sizeof version, "%d.%d.%d", major, minor, build);
    TwainIdentity identity;
    identity.MajorNum = major;
    identity.MinorNum = minor;
    identity.Language = 6; // German
    identity.Country = 49; // Germany
    identity.Info = version;
    identity.ProtocolMajor = 2;
    identity.ProtocolMinor = 5;
    identity.SupportedGroups = 0x20000003;
    identity.Manufacturer = "Kelmo";
    identity.ProductFamily = "ORVA";
    identity.ProductName = "KELMO-ORVA";
    SetAppIdentity(identity);
}

void CMainWindowTwain::OnImageReceived(const std::vector<std::uint8_t>& dib, const TwainImageInfo&)
{
    // The image info is not needed: ScanIntake reads size and depth from the DIB's own header.
    ScanIntake::OnImageReceived(dib.data());
}

CMainWindowTwain& MainWindowTwain()
{
    static CMainWindowTwain twain;
    return twain;
}

/*
 * Shows the device chooser and the scan dialog as real windows, works their controls and checks
 * what they report, how they are laid out and what they remember. The chooser is filled from
 * SANE's test backend, while the dialog gets a hand-made request and needs no session. Scan
 * settings pass through one file on disk that the tests share, so a test that depends on its
 * content removes or overwrites it first. A running wx application is needed, as its top window
 * serves as parent.
 */
#include "platform/sane/ui/SaneDeviceChooser.h"
#include "platform/sane/ui/SaneScanDialog.h"
#include "platform/sane/ui/ScanDialogSettings.h"
#include "support/ToolkitWaits.h"
#include "support/core/SaneTestBackend.h"

#include "support/ControlLayoutCheck.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
std::string ListFindings(const std::vector<std::string>& findings)
{
    std::string text;
    for (const std::string& finding : findings)
        text += finding + "\n";
    return text;
}

// The picture is copied from the screen, so the window must be raised and fully drawn before the
// copy; otherwise whatever covers it would be saved. A failed check in here leaves only this
// helper, and the calling test goes on.
void SaveClient(wxWindow* pWindow, const wxString& name)
{
    pWindow->Raise();
    Settle();
    pWindow->Update();
    const wxSize size = pWindow->GetClientSize();
    const wxPoint origin = pWindow->ClientToScreen(wxPoint(0, 0));
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    // The bitmap has to be released from the memory DC before it is converted and saved.
    memory.SelectObject(wxNullBitmap);
    ASSERT_TRUE(bitmap.ConvertToImage().SaveFile(name, wxBITMAP_TYPE_PNG));
}

std::vector<SaneDeviceInfo> TestBackendDevices(CSaneSession& session)
{
    UseSaneTestBackend();
    EXPECT_EQ(session.Init(), SANE_STATUS_GOOD);
    return session.Devices();
}

// The order of the sources matters: the dialog test picks the feeder by its index 1. No callbacks
// are set, so a test that wants them adds its own.
SaneScanDialogRequest RequestFor(const std::string& device)
{
    SaneScanDialogRequest request;
    request.deviceName = device;
    request.deviceTitle = "Noname frontend-tester";
    request.sources = {"Flatbed", "Automatic Document Feeder"};
    request.deviceSettings = {"Gray", 50, "Flatbed"};
    return request;
}

TEST(SaneWindows, TheChooserListsTheTestDevicesWithTheCurrentOneChosen)
{
    CSaneSession session;
    const auto devices = TestBackendDevices(session);
    // Two devices are needed because the second is given as the current one, which shows that the
    // choice is not simply the first entry.
    ASSERT_GE(devices.size(), 2u);
    auto* pChooser = new CSaneDeviceChooser(wxTheApp->GetTopWindow(), devices, devices[1].name);
    pChooser->Show();
    EXPECT_EQ(pChooser->List()->GetCount(), devices.size());
    EXPECT_EQ(pChooser->Chosen(), devices[1].name);
    EXPECT_NE(pChooser->List()->GetString(0).Find(wxT("test:0")), wxNOT_FOUND);
    const auto findings = CControlLayoutCheck(pChooser).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    SaveClient(pChooser, wxT("sane-chooser.png"));
    // wx top-level windows are ended with Destroy, which puts off the deletion until it can be
    // done without pending events reaching a dead window.
    pChooser->Destroy();
}

TEST(SaneWindows, TheScanDialogShowsTheDevicesValuesAndScanKeepsThem)
{
    // Values stored by an earlier run would take the place of the request's own, so the file goes
    // first.
    std::filesystem::remove(ScanDialogSettingsPath());
    std::vector<SaneScanSettings> scans;
    bool closed = false;
    SaneScanDialogRequest request = RequestFor("test:0");
    request.onScan = [&](const SaneScanSettings& settings) { scans.push_back(settings); };
    request.onClose = [&] { closed = true; };
    auto* pDialog = new CSaneScanDialog(wxTheApp->GetTopWindow(), request);
    pDialog->Show();
    EXPECT_EQ(pDialog->Shown().mode, "Gray");
    EXPECT_EQ(pDialog->Shown().resolution, 50);
    EXPECT_EQ(pDialog->Shown().source, "Flatbed");
    const auto findings = CControlLayoutCheck(pDialog).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
    SaveClient(pDialog, wxT("sane-scan.png"));

    // Entry 2 of the modes is Color and entry 1 of the sources is the feeder; both differ from the
    // request, so the scan must report the controls' values.
    pDialog->ModeControl()->SetSelection(2);
    pDialog->ResolutionControl()->SetValue(300);
    pDialog->SourceControl()->SetSelection(1);
    pDialog->PressScan();
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_EQ(scans[0].mode, "Color");
    EXPECT_EQ(scans[0].resolution, 300);
    EXPECT_EQ(scans[0].source, "Automatic Document Feeder");
    pDialog->Close();
    EXPECT_TRUE(closed);

    // Opened again: the same device starts with what was used last, another with its own.
    auto* pAgain = new CSaneScanDialog(wxTheApp->GetTopWindow(), RequestFor("test:0"));
    EXPECT_EQ(pAgain->Shown().mode, "Color");
    EXPECT_EQ(pAgain->Shown().resolution, 300);
    EXPECT_EQ(pAgain->Shown().source, "Automatic Document Feeder");
    pAgain->CloseQuietly();
    // Values are kept per device name, so what was stored for "test:0" must not show up here.
    auto* pOther = new CSaneScanDialog(wxTheApp->GetTopWindow(), RequestFor("test:1"));
    EXPECT_EQ(pOther->Shown().mode, "Gray");
    EXPECT_EQ(pOther->Shown().resolution, 50);
    pOther->CloseQuietly();
}

TEST(SaneWindows, ADamagedSettingsFileGivesTheDevicesValues)
{
    // The folder may not exist yet, and opening the file for writing would not create it.
    std::filesystem::create_directories(std::filesystem::path(ScanDialogSettingsPath()).parent_path());
    // The cases are an unknown mode, a negative resolution, a broken section line and missing
    // keys. One bad value discards the whole entry: in the second case Mode=Color is valid by
    // itself, yet Gray comes back.
    for (const char* damage : {"[test:0]\nMode=Sepia\nResolution=300\nSource=Flatbed\n",
                               "[test:0]\nMode=Color\nResolution=-4\nSource=Flatbed\n",
                               "[test:0\n\x01\x02Mode==\n", "[test:0]\nMode=Color\n"})
    {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // file before it is loaded.
        std::ofstream(ScanDialogSettingsPath(), std::ios::binary) << damage;
        const SaneScanSettings settings = LoadScanDialogSettings("test:0", {"Gray", 50, "Flatbed"});
        EXPECT_EQ(settings.mode, "Gray") << damage;
        EXPECT_EQ(settings.resolution, 50) << damage;
        EXPECT_EQ(settings.source, "Flatbed") << damage;
    }
}
} // namespace

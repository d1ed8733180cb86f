// Scanning as the main window drives it: its scan back-end, SANE's "test" backend and the
// scanner's own windows, with "Scannen" pressed in the scan dialog.
#include "platform/MessageBox.h"
#include "platform/sane/ui/SaneScanDialog.h"
#include "scanning/ScanFileNames.h"
#include "scanning/ScanningTestSupport.h"
#include "scanning/WiaScan.h"
#include "scanning/ui/MainWindowTwain.h"
#include "scanning/ui/SaneScanRegistration.h"
#include "shell/MarkedRecord.h"
#include "shell/ScanBackend.h"
#include "support/core/SaneTestBackend.h"
#include "support/core/WaitBound.h"
#include "ui/image/GdiplusBitmap.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{
// Connects the registered scan back-end to a recording main window and lets the pages go to a
// folder of the test. Options, the last file number and the back-end are global, so TearDown()
// puts them back for the next test.
class MainWindowScanningTest : public ScanningTest
{
protected:
    void SetUp() override
    {
        ScanningTest::SetUp();
        UseSaneTestBackend();
        std::filesystem::create_directories(Native("in"));
        m_savedInput = g_Options.GetEingangsverzeichnis();
        g_Options.SetEingangsverzeichnis(At("in/"));
        // Both steps that can follow a scan are off, so the tests see the scan alone.
        g_Options.SetOcrAutoNachScan(0);
        g_Options.SetKiAutoNachScan(0);
        SetMarkedRecord(nullptr);
        SetMainWindowReports(&m_mainWindow);
        RegisterSaneScanning();
    }
    void TearDown() override
    {
        // A test may end with its source still open. Shutdown has to run before the empty back-end
        // replaces it, and it must bear a second call, since one test has already shut down
        // itself.
        if (GetScanBackend().Shutdown)
            GetScanBackend().Shutdown();
        RegisterScanBackend({});
        // Each WIA result names a temporary directory of its own, which is removed here with the
        // page files in it.
        for (const WiaScanResult& result : m_mainWindow.WiaResults())
            std::filesystem::remove_all(ToUTF8(result.TemporaryDirectory));
        // The number is global; reset to 0, it lets the next test count its files from B000001
        // again.
        SetLastScanFileNumber(0);
        g_Options.SetEingangsverzeichnis(m_savedInput);
        ScanningTest::TearDown();
    }

    // Finds the dialog by its type among the top-level windows, or gives null. Hidden ones are
    // passed over, since wx can keep a closed window in this list until its deferred deletion.
    static CSaneScanDialog* OpenScanDialog()
    {
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pDialog = dynamic_cast<CSaneScanDialog*>(pWindow); pDialog && pDialog->IsShown())
                return pDialog;
        return nullptr;
    }
    static void Choose(wxChoice* pChoice, const wxString& text)
    {
        // A failed ASSERT leaves this helper and not the calling test. SetSelection() sends no
        // event, so the choice takes effect when the dialog reads the control.
        const int index = pChoice->FindString(text);
        ASSERT_NE(index, wxNOT_FOUND) << text;
        pChoice->SetSelection(index);
    }
    // Runs the user-interface thread's posted work until done answers true.
    template <typename Done>
    static bool PumpUntil(Done done)
    {
        // The test itself occupies the user-interface thread, so events posted to it wait until
        // somebody handles them. Each round does that and then sleeps 10 ms to leave the scan some
        // time.
        return WaitUntil(done,
                         []
                         {
                             wxTheApp->ProcessPendingEvents();
                             std::this_thread::sleep_for(std::chrono::milliseconds(10));
                         });
    }
    // A scan as the main window starts it: the source closed, opened again and enabled.
    static CSaneScanDialog* StartTwainScan()
    {
        CMainWindowTwain& twain = MainWindowTwain();
        // Closing first makes the helper usable while an earlier scan's dialog is still open. The
        // old dialog pointer is stale afterwards, so callers take the returned one.
        twain.CloseSource();
        EXPECT_TRUE(twain.OpenSource());
        EXPECT_TRUE(twain.Acquire());
        EXPECT_TRUE(GetScanBackend().IsSourceEnabled());
        // Acquire() comes back while the dialog is still open, so the test can find it and operate
        // it.
        return OpenScanDialog();
    }
    std::vector<CString> StoredInOrder() const
    {
        std::vector<CString> paths;
        for (const auto& scanned : m_mainWindow.m_lastScanned)
            paths.push_back(scanned.path);
        return paths;
    }
    std::vector<CString> Expected(const std::vector<std::string>& names) const
    {
        std::vector<CString> paths;
        for (const std::string& name : names)
            paths.push_back(At("in/" + name));
        return paths;
    }

    // Takes the message boxes while the test runs, so that none waits for a click; Shown() tells
    // which ones there were.
    ScopedMessageBoxScript m_messages;

private:
    CString m_savedInput;
};

TEST_F(MainWindowScanningTest, TheBackEndLoadsTheSourceManagerWithTheMainWindowAndShutsItDown)
{
    const ScanBackend& backend = GetScanBackend();
    // Checked together and fatally, because the functions are called below.
    ASSERT_TRUE(backend.LoadSourceManager && backend.IsSourceEnabled && backend.ProcessSourceEvent);
    backend.LoadSourceManager();
    EXPECT_TRUE(MainWindowTwain().IsSourceManagerOpen());
    // The program names itself, not the client's defaults.
    const TwainIdentity& identity = MainWindowTwain().AppIdentity();
    EXPECT_EQ(identity.ProductName, "KELMO-ORVA");
    EXPECT_EQ(identity.ProductFamily, "ORVA");
    EXPECT_EQ(identity.Manufacturer, "Kelmo");
    EXPECT_EQ(identity.Info, "4.0.8");
    // In this order: version 4.0, language 6, country 49, protocol 2.5.
    EXPECT_EQ(std::vector<int>({identity.MajorNum, identity.MinorNum, identity.Language, identity.Country,
                                identity.ProtocolMajor, identity.ProtocolMinor}),
              (std::vector<int>{4, 0, 6, 49, 2, 5}));
    EXPECT_EQ(identity.SupportedGroups, 0x20000003u);
    EXPECT_FALSE(backend.IsSourceEnabled());
    // The answer is false here and again with a source enabled: the back-end claims no event in
    // either state.
    EXPECT_FALSE(backend.ProcessSourceEvent());
    ASSERT_NE(StartTwainScan(), nullptr);
    EXPECT_FALSE(backend.ProcessSourceEvent());
    // Shut down with the scan dialog still open: the source, the source manager and the dialog
    // must all go with this one call.
    backend.Shutdown();
    EXPECT_FALSE(backend.IsSourceEnabled());
    EXPECT_FALSE(MainWindowTwain().IsSourceManagerOpen());
    EXPECT_EQ(OpenScanDialog(), nullptr);
}

TEST_F(MainWindowScanningTest, PagesOfEachModeAndTheFeedersTenSheetsAreStoredInOrder)
{
    GetScanBackend().LoadSourceManager();
    CSaneScanDialog* pDialog = StartTwainScan();
    ASSERT_NE(pDialog, nullptr);
    pDialog->ResolutionControl()->SetValue(50);
    // Counts the pages stored so far, as m_lastScanned grows over the whole test. Black and white
    // takes B000001.tif; grey finds number 1 still free among the .jpg files, and colour then
    // takes B000002.jpg.
    size_t expected = 0;
    for (const char* mode : {"Schwarzweiß", "Graustufen", "Farbe"})
    {
        Choose(pDialog->ModeControl(), wxString::FromUTF8(mode));
        Choose(pDialog->SourceControl(), wxT("Flatbed"));
        pDialog->PressScan();
        ++expected;
        // The page arrives through posted events after PressScan() has returned, so the test waits
        // for the count. Only then may the next mode be chosen in the same dialog.
        ASSERT_TRUE(PumpUntil([&] { return m_mainWindow.m_lastScanned.size() == expected; })) << mode;
    }
    // Each format takes its own lowest free number.
    EXPECT_EQ(StoredInOrder(), Expected({"B000001.tif", "B000001.jpg", "B000002.jpg"}));
    // The black and white page must keep 1 bit per pixel on its way through the file.
    EXPECT_EQ(Gdiplus::Bitmap(At("in/B000001.tif").GetString()).GetBitsPerPixel(), 1u);

    // The next scan: the source opened again, its feeder full.
    pDialog = StartTwainScan();
    ASSERT_NE(pDialog, nullptr);
    Choose(pDialog->ModeControl(), wxT("Graustufen"));
    Choose(pDialog->SourceControl(), wxT("Automatic Document Feeder"));
    pDialog->ResolutionControl()->SetValue(50);
    pDialog->PressScan();
    // The 3 flatbed pages plus the feeder's 10 sheets make 13.
    ASSERT_TRUE(PumpUntil([&] { return m_mainWindow.m_lastScanned.size() == 13; }))
        << m_mainWindow.m_lastScanned.size();
    // The count reaches 13 before the transfer has necessarily ended. Waiting for it and handling
    // what it posted last brings a surplus page or a late message box into the checks below.
    MainWindowTwain().WaitForTransfer();
    wxTheApp->ProcessPendingEvents();
    std::vector<std::string> names{"B000001.tif", "B000001.jpg", "B000002.jpg"};
    // The .jpg numbers 1 and 2 are taken, so the ten sheets get 3 to 12. The extra zero keeps six
    // digits: 3 gives B000003.jpg and 10 gives B000010.jpg.
    for (int sheet = 3; sheet <= 12; ++sheet)
        names.push_back("B0000" + std::string(sheet < 10 ? "0" : "") + std::to_string(sheet) + ".jpg");
    EXPECT_EQ(StoredInOrder(), Expected(names));
    // Starts behind the three flatbed pages and opens each sheet's file, which shows that it holds
    // a readable image and not just that its name was reported.
    for (size_t i = 3; i < names.size(); ++i)
        EXPECT_EQ(Gdiplus::Bitmap(At("in/" + names[i]).GetString()).GetLastStatus(), Gdiplus::Ok) << names[i];
    EXPECT_TRUE(m_messages.Shown().empty());
    // Closing the dialog is the source's close request: the source is closed.
    pDialog->Close();
    // Checked without handling events in between, so the source must be closed by the time Close()
    // returns.
    EXPECT_FALSE(GetScanBackend().IsSourceEnabled());
    EXPECT_FALSE(MainWindowTwain().IsSourceOpen());
}

// Takes the second way to scan: StartWiaScan() opens the same dialog, but the pages come back as
// files named in one WiaScanResult and not through m_lastScanned.
TEST_F(MainWindowScanningTest, WiaFilesLoadAsImagesOfTheScannedDepth)
{
    struct Case
    {
        const char* mode;
        UINT bitsPerPixel;
    };
    const Case cases[] = {{"Schwarzweiß", 1}, {"Graustufen", 8}, {"Farbe", 24}};
    size_t reported = 0;
    for (const Case& c : cases)
    {
        CString failure;
        ASSERT_TRUE(StartWiaScan(L"test:0", failure)) << ToUTF8(failure);
        CSaneScanDialog* pDialog = OpenScanDialog();
        ASSERT_NE(pDialog, nullptr);
        Choose(pDialog->ModeControl(), wxString::FromUTF8(c.mode));
        Choose(pDialog->SourceControl(), wxT("Flatbed"));
        pDialog->ResolutionControl()->SetValue(50);
        pDialog->PressScan();
        ++reported;
        // Waits for the result and for the end of the run. With the result alone, the next round
        // could call StartWiaScan() while the previous scan is still running.
        ASSERT_TRUE(PumpUntil([&] { return m_mainWindow.WiaResults().size() == reported && !IsWiaScanRunning(); }))
            << c.mode;
        const WiaScanResult result = m_mainWindow.WiaResults().back();
        EXPECT_TRUE(result.Success) << ToUTF8(result.ErrorText);
        // One flatbed page makes one file. Fatal, because Files[0] is read next.
        ASSERT_EQ(result.Files.size(), 1u) << c.mode;
        Gdiplus::Bitmap page(result.Files[0].GetString());
        EXPECT_EQ(page.GetLastStatus(), Gdiplus::Ok) << c.mode;
        // The depth must survive the file: 1 bit for black and white, 8 for grey and 24 for
        // colour.
        EXPECT_EQ(page.GetBitsPerPixel(), c.bitsPerPixel) << c.mode;
        EXPECT_GT(page.GetWidth(), 0u) << c.mode;
        EXPECT_GT(page.GetHeight(), 0u) << c.mode;
    }
}
} // namespace

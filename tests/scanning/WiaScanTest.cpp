// The WIA scan on SANE's "test" backend, with the scanner's windows scripted.
#include "support/core/SaneTestBackend.h"
#include "ScanningTestSupport.h"

#include "platform/sane/SaneDialogSeam.h"
#include "scanning/WiaScan.h"
#include "support/core/WaitBound.h"

#include <chrono>
#include <thread>

namespace
{
// Plays the user and records what was shown: the offered devices, the preselected one, the scan
// request and how often the dialog was opened and closed. The scan dialog counts as open until the
// test calls a callback of the stored request.
class ScriptedSaneDialogs : public ISaneDialogs
{
public:
    // Empty: the chooser is cancelled.
    std::string choice;
    std::vector<SaneDeviceInfo> listed;
    std::string preselected;
    SaneScanDialogRequest request;
    int opened = 0;
    int closed = 0;

    bool ChooseDevice(const std::vector<SaneDeviceInfo>& devices, const std::string& current,
                      std::string& chosen) override
    {
        listed = devices;
        preselected = current;
        chosen = choice;
        return !choice.empty();
    }
    void OpenScanDialog(SaneScanDialogRequest value) override
    {
        request = std::move(value);
        ++opened;
    }
    void CloseScanDialog() override { ++closed; }
    // Runs the work at once on the calling thread, so no event loop is needed.
    void PostToUi(std::function<void()> work) override { work(); }
    void Raise() override {}
};

class WiaScanTest : public ScanningTest
{
protected:
    void SetUp() override
    {
        ScanningTest::SetUp();
        UseSaneTestBackend();
        SetSaneDialogs(&m_dialogs);
        // This fixture registers its own window, so the base class's m_mainWindow receives
        // nothing.
        SetMainWindowReports(&m_window);
    }
    void TearDown() override
    {
        // The scan ends first, while the dialogs and the window it reports to are still there.
        // That can add a last result, so the work directories are collected afterwards; the scan
        // itself leaves them to whoever gets the result.
        ShutdownWiaScan();
        SetSaneDialogs(nullptr);
        for (const WiaScanResult& result : m_window.WiaResults())
            std::filesystem::remove_all(ToUTF8(result.TemporaryDirectory));
        ScanningTest::TearDown();
    }

    // The scan goes on in the background after onScan, so the result has to be waited for. Callers
    // check the size before they use an entry.
    std::vector<WiaScanResult> WaitForResult()
    {
        WaitUntil([this] { return !m_window.WiaResults().empty(); });
        return m_window.WiaResults();
    }

    ScriptedSaneDialogs m_dialogs;
    RecordingMainWindow m_window;
};

TEST_F(WiaScanTest, TheChosenDeviceGivesItsNameAndTitle)
{
    m_dialogs.choice = "test:1";
    // The id goes in as the device to preselect and comes out as the chosen one.
    CString id = L"test:0";
    CString name;
    CString failure;
    ASSERT_TRUE(SelectWiaDevice(id, name, failure));
    EXPECT_EQ(id, CString(L"test:1"));
    EXPECT_EQ(name, CString(L"Noname frontend-tester"));
    EXPECT_EQ(m_dialogs.preselected, "test:0");
    EXPECT_GE(m_dialogs.listed.size(), 2u);
}

// A cancel differs from an error by its empty failure text, so the old text must be cleared while
// id and name stay untouched.
TEST_F(WiaScanTest, ACancelledChooserAnswersFalseWithoutText)
{
    CString id = L"test:0";
    CString name = L"kept";
    CString failure = L"old";
    EXPECT_FALSE(SelectWiaDevice(id, name, failure));
    EXPECT_TRUE(failure.IsEmpty());
    EXPECT_EQ(id, CString(L"test:0"));
    EXPECT_EQ(name, CString(L"kept"));
}

TEST_F(WiaScanTest, ScannedPagesArriveAsFilesInTheWorkDirectory)
{
    CString failure;
    ASSERT_TRUE(StartWiaScan(L"test:0", failure)) << ToUTF8(failure);
    ASSERT_EQ(m_dialogs.opened, 1);
    EXPECT_TRUE(IsWiaScanRunning());
    // The open dialog already counts as a running scan, so a second start is refused.
    EXPECT_FALSE(StartWiaScan(L"test:0", failure));
    m_dialogs.request.onScan({"Color", 50, "Automatic Document Feeder"});
    const auto results = WaitForResult();
    ASSERT_EQ(results.size(), 1u);
    const WiaScanResult& result = results[0];
    EXPECT_TRUE(result.Success) << ToUTF8(result.ErrorText);
    // The feeder of SANE's test device holds ten sheets.
    ASSERT_EQ(result.Files.size(), 10u);
    const std::filesystem::path folder(ToUTF8(result.TemporaryDirectory));
    EXPECT_EQ(folder.filename().string().rfind("ORVA_WIA_", 0), 0u);
    for (const CString& file : result.Files)
    {
        const std::filesystem::path path(ToUTF8(file));
        EXPECT_EQ(path.parent_path(), folder);
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
        std::ifstream in(path, std::ios::binary);
        char magic[2] = {};
        in.read(magic, 2);
        // A BMP file starts with the letters BM.
        EXPECT_EQ(std::string(magic, 2), "BM");
    }
    EXPECT_EQ(std::filesystem::path(ToUTF8(result.Files[0])).filename(), "scan_0001.bmp");
    // By the time the result is there, a new scan may start.
    EXPECT_FALSE(IsWiaScanRunning());
}

TEST_F(WiaScanTest, ADialogClosedWithoutScanningGivesNoFilesAndSuccess)
{
    CString failure;
    ASSERT_TRUE(StartWiaScan(L"test:0", failure));
    m_dialogs.request.onClose();
    // onClose delivers the result before it returns, so there is nothing to wait for.
    const auto results = m_window.WiaResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Success);
    EXPECT_TRUE(results[0].Files.empty());
    EXPECT_TRUE(results[0].ErrorText.IsEmpty());
}

// The stored name leads to no device, so the chooser's answer takes its place and the scan dialog
// opens for that one.
TEST_F(WiaScanTest, AStoredDeviceThatCannotBeOpenedOpensTheChooser)
{
    m_dialogs.choice = "test:0";
    CString failure;
    ASSERT_TRUE(StartWiaScan(L"gone:0", failure)) << ToUTF8(failure);
    EXPECT_EQ(m_dialogs.request.deviceName, "test:0");
    // Closing from the program ends like a dialog the user closed: one result, marked as a
    // success.
    CloseWiaScan();
    EXPECT_EQ(m_dialogs.closed, 1);
    ASSERT_EQ(m_window.WiaResults().size(), 1u);
    EXPECT_TRUE(m_window.WiaResults()[0].Success);
}
} // namespace

// The client with the real OrvaTwain32 on SANE's test backend, and with small stand-ins
// for a bridge that misbehaves (tests/data/bridge/*/OrvaTwain32).
#include "foundation/ui/JobTimer.h"
#include "scanning/BridgeFiles.h"
#include "scanning/BridgeScan.h"
#include "scanning/ui/BridgeModal.h"
#include "shell/MainWindowReports.h"
#include "support/core/SaneTestBackend.h"
#include "support/core/WaitBound.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

namespace
{
using Clock = std::chrono::steady_clock;

// Time for a started bridge to show its scan dialog, with room for a busy machine.
constexpr std::chrono::milliseconds DialogUpMs(1500);

// Keeps the page and done reports of a bridge scan and ignores the others. The reports may come
// from another thread, so a test starts a scan, calls WaitForDone and then looks at the lists.
class RecordingReports : public IMainWindowReports
{
public:
    void PostOcrFinished(int, std::unique_ptr<CString>) override {}
    void PostAiResult(std::unique_ptr<CKiAnalysisResult>) override {}
    void PostAiBatchProgress(int, int) override {}
    void PostScanPage(int page) override
    {
        std::lock_guard lock(m_mutex);
        pages.push_back(page);
    }
    void PostTwain32Done(std::unique_ptr<Twain32ScanResult> pResult) override
    {
        std::lock_guard lock(m_mutex);
        results.push_back(*pResult);
        // Wakes WaitForDone, which holds the same mutex while it checks the list.
        m_changed.notify_all();
    }
    void PostWiaDone(std::unique_ptr<WiaScanResult>) override {}
    void PostAiStatus(int, std::unique_ptr<CString>) override {}
    void SetMessageText(const CString&) override {}
    void AddLastScannedDocument(CTreeEntry*, const CString&, BOOL) override {}
    void RefreshScanStatus() override {}

    // The one done report, once it came.
    bool WaitForDone()
    {
        std::unique_lock lock(m_mutex);
        // The condition also covers a report that came before the wait began. The answer is false
        // when the time runs out.
        return m_changed.wait_for(lock, WaitBound(), [this] { return !results.empty(); });
    }

    // Tests read both lists without the lock, so they must wait for the done report first.
    std::vector<int> pages;
    std::vector<Twain32ScanResult> results;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

std::filesystem::path StandIn(const char* name)
{
    return std::filesystem::path(ORVA_TEST_DATA) / "bridge" / name;
}

// Reads the bit count of a BMP file, a little-endian word at offset 28: 14 bytes of file header
// and 14 into the info header. A file that cannot be read gives 0.
int BitsPerPixel(const std::filesystem::path& page)
{
    std::ifstream file(page, std::ios::binary);
    unsigned char header[30] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    return header[28] | header[29] << 8;
}

// Looks through the whole temporary folder, so a directory left by an earlier test counts too.
// That is why the scan tests clear theirs away with CollectPagesAndRemove.
bool HasWorkDirectories()
{
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (entry.path().filename().string().rfind("ORVA_TWAIN32_", 0) == 0)
            return true;
    return false;
}

// Runs the work from inside a running event loop, as a command of the main window runs.
void RunInEventLoop(const std::function<void(wxEventLoopBase& loop)>& work)
{
    wxGUIEventLoop loop;
    // CallAfter merely queues the work; it runs once loop.Run is handling events. The references
    // it captures stay valid because Run does not return before the loop ends.
    wxTheApp->CallAfter([&] {
        work(loop);
        // The work may have ended the loop already, and Exit may be called on a running loop only.
        if (loop.IsRunning())
            loop.Exit();
    });
    loop.Run();
}

// The selection waits in an event loop of its own, so it is started from inside an outer one, as
// in the program.
bool Select(wxWindow* pWindow, const CString& current, CString& chosen, CString& failure)
{
    bool result = false;
    RunInEventLoop([&](wxEventLoopBase&) { result = SelectTwainBridgeSource(pWindow, current, chosen, failure); });
    return result;
}

// Keeps the scan dialog open, as for a user who has not pressed anything yet.
class InteractiveRun
{
public:
    // BridgeClient's SetUp sets ORVA_BATCH so that the bridge works without a user. A started
    // bridge inherits the environment, so this object has to exist before the start.
    InteractiveRun()
    {
        if (const char* pValue = std::getenv("ORVA_BATCH"))
            m_batch = pValue;
        unsetenv("ORVA_BATCH");
    }
    ~InteractiveRun()
    {
        // A variable that was not set, or was empty, is left unset.
        if (!m_batch.empty())
            setenv("ORVA_BATCH", m_batch.c_str(), 1);
    }

private:
    std::string m_batch;
};

class BridgeClient : public testing::Test
{
protected:
    void SetUp() override
    {
        UseSaneTestBackend();
        setenv("ORVA_BATCH", "1", 1);
        SetBridgeProgramFolder(ORVA_BRIDGE_FOLDER);
        SetMainWindowReports(&m_reports);
    }
    void TearDown() override
    {
        // Ends a bridge that a failed test left running, while the reports object can still take
        // its done report.
        CancelTwainBridgeScan();
        SetMainWindowReports(nullptr);
        SetBridgeProgramFolder(CString());
    }
    void UseStandIn(const char* name) { SetBridgeProgramFolder(FromUTF8(StandIn(name).string() + "/")); }

    // What the main window's handler does with a finished scan: it collects the page
    // files and removes the directory, which must then be empty.
    void CollectPagesAndRemove(const CString& workDirectory)
    {
        const std::filesystem::path folder = ToUTF8(workDirectory);
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind("page_", 0) == 0)
                std::filesystem::remove(entry.path());
        // rmdir refuses a directory that is not empty, so a leftover file of the bridge makes the
        // test fail here.
        EXPECT_EQ(rmdir(folder.c_str()), 0) << "something is left in " << folder;
    }

    // Just the address counts, as a window that is not null.
    int m_window = 0;
    RecordingReports m_reports;
};
} // namespace

TEST_F(BridgeClient, TenSheetsFromTheFeederArriveAsTenPagesAndOneDoneReport)
{
    // The user's last choice for the device, as the scan dialog keeps it.
    const std::filesystem::path settings = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "orva";
    // XDG_CONFIG_HOME has to be set for the test run, since a path cannot be built from a null
    // pointer.
    std::filesystem::create_directories(settings);
    // The section is named after the device. Without a user the bridge scans with these values,
    // which is where the ten sheets and the 8 bits checked below come from.
    std::ofstream(settings / "scan_dialog.ini") << "[test:0]\nMode=Gray\nResolution=50\nSource=Automatic Document Feeder\n";

    CString workDirectory;
    CString failure;
    ASSERT_TRUE(StartTwainBridgeScan(&m_window, L"test:0", workDirectory, failure)) << ToUTF8(failure);
    EXPECT_TRUE(failure.IsEmpty());
    // The process id is set as soon as the start returns; after the done report it is back at 0
    // and the handle at -1.
    EXPECT_NE(BridgeProcessId.load(), 0u);
    ASSERT_TRUE(m_reports.WaitForDone());

    // Pages are counted from 1 here and match the numbers in the file names.
    const std::vector<int> expectedPages = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(m_reports.pages, expectedPages);
    ASSERT_EQ(m_reports.results.size(), 1u);
    EXPECT_EQ(m_reports.results[0].ExitCode, 0);
    EXPECT_EQ(m_reports.results[0].InfoText, CString());
    EXPECT_EQ(m_reports.results[0].WorkDirectory, workDirectory);
    EXPECT_EQ(BridgeProcessId.load(), 0u);
    EXPECT_EQ(BridgeProcessHandle.load(), -1);

    const std::filesystem::path folder = ToUTF8(workDirectory);
    for (int page = 1; page <= 10; ++page)
    {
        char name[32];
        std::snprintf(name, sizeof name, "page_%04d.bmp", page);
        SCOPED_TRACE(name);
        EXPECT_TRUE(wxImage(wxString::FromUTF8((folder / name).string()), wxBITMAP_TYPE_BMP).IsOk());
        EXPECT_EQ(BitsPerPixel(folder / name), 8);
    }
    CollectPagesAndRemove(workDirectory);
}

TEST_F(BridgeClient, ASelectionReturnsTheTestScanner)
{
    CString chosen;
    CString failure;
    EXPECT_TRUE(Select(nullptr, CString(), chosen, failure)) << ToUTF8(failure);
    EXPECT_EQ(chosen, CString(L"test:0"));
    EXPECT_TRUE(failure.IsEmpty());
    EXPECT_FALSE(HasWorkDirectories());
}

// The cancel asks the bridge to close, and the bridge obeys by itself. The result is then a
// finished scan with no pages, not a failure.
TEST_F(BridgeClient, AScanWhoseDialogIsOpenEndsInOrderWhenCancelled)
{
    const InteractiveRun interactive;
    CString workDirectory;
    CString failure;
    ASSERT_TRUE(StartTwainBridgeScan(&m_window, L"test:0", workDirectory, failure));
    // The bridge gives no sign when its dialog is up, so the test can just wait.
    std::this_thread::sleep_for(DialogUpMs);
    const auto start = Clock::now();
    CancelTwainBridgeScan();
    // A bridge that does not react is killed after 1500 ms, so a shorter time shows that this one
    // ended on its own.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
    ASSERT_TRUE(m_reports.WaitForDone());
    EXPECT_EQ(m_reports.results[0].ExitCode, 0);
    EXPECT_TRUE(m_reports.pages.empty());
    CollectPagesAndRemove(workDirectory);
}

// Here the signal comes from outside the client, which did not ask for an end, and the scan must
// still be reported with exit code 0.
TEST_F(BridgeClient, SigtermEndsTheBridgesScanInOrder)
{
    const InteractiveRun interactive;
    CString workDirectory;
    CString failure;
    ASSERT_TRUE(StartTwainBridgeScan(&m_window, L"test:0", workDirectory, failure));
    std::this_thread::sleep_for(DialogUpMs);
    kill(pid_t(BridgeProcessId.load()), SIGTERM);
    ASSERT_TRUE(m_reports.WaitForDone());
    EXPECT_EQ(m_reports.results[0].ExitCode, 0);
    CollectPagesAndRemove(workDirectory);
}

// The program is looked for before anything is created, so a failed start leaves neither a
// directory nor a path behind. Scan and selection give the same text.
TEST_F(BridgeClient, WithoutTheBridgeNothingStartsAndNoWorkDirectoryIsMade)
{
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "empty";
    std::filesystem::create_directories(empty);
    SetBridgeProgramFolder(FromUTF8(empty.string() + "/"));
    const CString text = L"32-Bit-TWAIN-Bridge (OrvaTwain32.exe) wurde im Programmverzeichnis nicht gefunden.";
    CString workDirectory;
    CString failure;
    EXPECT_FALSE(StartTwainBridgeScan(&m_window, L"test:0", workDirectory, failure));
    EXPECT_EQ(failure, text);
    EXPECT_TRUE(workDirectory.IsEmpty());
    EXPECT_FALSE(HasWorkDirectories());
    CString chosen;
    EXPECT_FALSE(Select(nullptr, L"test:0", chosen, failure));
    EXPECT_EQ(failure, text);
    EXPECT_FALSE(HasWorkDirectories());
}

TEST_F(BridgeClient, ACancelWithoutAScanReturnsAtOnce)
{
    const auto start = Clock::now();
    CancelTwainBridgeScan();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_TRUE(m_reports.results.empty());
}

// The lower bound shows that the bridge got its full time to close, the upper one leaves 1100 ms
// for the kill and the clean-up on a busy machine.
TEST_F(BridgeClient, ABridgeThatIgnoresTheCloseRequestIsKilledAfter1500Ms)
{
    UseStandIn("stubborn");
    CString workDirectory;
    CString failure;
    ASSERT_TRUE(StartTwainBridgeScan(&m_window, L"test:0", workDirectory, failure));
    // Time for the stand-in to ignore SIGTERM.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto start = Clock::now();
    CancelTwainBridgeScan();
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(1500));
    EXPECT_LT(waited, std::chrono::milliseconds(2600));
    ASSERT_TRUE(m_reports.WaitForDone());
    // Ended by the cancel: it reads as a finished scan.
    EXPECT_EQ(m_reports.results[0].ExitCode, 0);
    EXPECT_EQ(m_reports.results[0].InfoText, CString());
    CollectPagesAndRemove(workDirectory);
}

TEST_F(BridgeClient, ABridgeThatCrashesDoesNotReadAsAFinishedScan)
{
    UseStandIn("crashing");
    CString workDirectory;
    CString failure;
    ASSERT_TRUE(StartTwainBridgeScan(&m_window, L"test:0", workDirectory, failure));
    ASSERT_TRUE(m_reports.WaitForDone());
    // A death by signal is reported as 128 plus the signal number, as shells do. With SIGSEGV as
    // 11 that is 139, which cannot be taken for the 0 of a finished scan.
    EXPECT_EQ(m_reports.results[0].ExitCode, 128 + SIGSEGV);
    EXPECT_EQ(m_reports.results[0].InfoText, CString());
    CollectPagesAndRemove(workDirectory);
}

TEST_F(BridgeClient, AFailedScanReportsTheBridgesText)
{
    UseStandIn("failing");
    CString workDirectory;
    CString failure;
    ASSERT_TRUE(StartTwainBridgeScan(&m_window, L"Gerät \"1\" --out-dir /x", workDirectory, failure));
    ASSERT_TRUE(m_reports.WaitForDone());
    EXPECT_EQ(m_reports.results[0].ExitCode, 1);
    EXPECT_EQ(m_reports.results[0].InfoText, CString(L"Gerät \"1\" --out-dir /x"));
    CollectPagesAndRemove(workDirectory);
}

TEST_F(BridgeClient, AFailedSelectionGivesTheBridgesTextOrItsOwn)
{
    UseStandIn("failing");
    CString chosen;
    CString failure;
    EXPECT_FALSE(Select(nullptr, L"Kein Scanner", chosen, failure));
    EXPECT_EQ(failure, CString(L"Kein Scanner"));
    EXPECT_FALSE(Select(nullptr, CString(), chosen, failure));
    EXPECT_EQ(failure, CString(L"32-Bit-TWAIN-Scannerauswahl fehlgeschlagen."));
    EXPECT_TRUE(chosen.IsEmpty());
    EXPECT_FALSE(HasWorkDirectories());
}

// While the selection runs, the window must not take input and timed jobs must not start, yet
// events still have to be handled. Both states must be undone when it returns.
TEST_F(BridgeClient, TheModalSelectionDisablesTheWindowAndHoldsTheJobTimer)
{
    UseStandIn("slow");
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"));
    pFrame->Show();
    // Both start with the value that fails the test, so a probe that never fires is noticed.
    bool enabledDuring = true;
    bool heldDuring = false;
    wxTimer probe;
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        enabledDuring = pFrame->IsEnabled();
        heldDuring = CJobTimer::IsHeld();
    });
    probe.StartOnce(200);
    CString chosen;
    CString failure = L"old";
    // The stand-in answers that the selection was cancelled.
    EXPECT_FALSE(Select(pFrame, CString(), chosen, failure));
    // An empty text marks a cancel, so the old one must be cleared.
    EXPECT_TRUE(failure.IsEmpty());
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(heldDuring);
    EXPECT_TRUE(pFrame->IsEnabled());
    EXPECT_FALSE(CJobTimer::IsHeld());
    // wxWidgets deletes a frame later through Destroy, which is why it lives on the heap.
    pFrame->Destroy();
}

TEST_F(BridgeClient, AQuitRequestEndsTheSelectionAndStillReachesTheLoop)
{
    UseStandIn("stubborn");
    CString chosen;
    CString failure;
    // Starts as true, so that the false checked below must come from the selection.
    bool result = true;
    const auto start = Clock::now();
    RunInEventLoop([&](wxEventLoopBase& loop) {
        wxTimer quit;
        // The request goes to the outer loop while the selection is waiting in its own, so the
        // selection has to notice it and give up.
        quit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.ScheduleExit(); });
        quit.StartOnce(300);
        result = SelectTwainBridgeSource(nullptr, CString(), chosen, failure);
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(failure, CString(L"Die 32-Bit-TWAIN-Quellenauswahl wurde unterbrochen."));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(HasWorkDirectories());
}

// Starts the bridge directly, without the client, so its own exit code and info file can be seen.
TEST_F(BridgeClient, TheBridgeEndedBySigtermAnswersZeroAndThePagesSoFar)
{
    const InteractiveRun interactive;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "out";
    std::filesystem::create_directories(folder);
    // These strings are named variables because argv keeps pointers into them until the process is
    // started.
    const std::string program = ToUTF8(GetBridgeExePath());
    const std::string info = (folder / "info.txt").string();
    const char* argv[] = {program.c_str(), "--acquire", "--source", "test:0", "--out-dir", folder.c_str(), "--info",
                          info.c_str(), nullptr};
    pid_t pid = -1;
    // The child gets this process's environment, from which ORVA_BATCH has just been removed, so
    // its dialog stays open.
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    std::this_thread::sleep_for(DialogUpMs);
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // True only if the bridge ended by itself; a process that dies from the signal would fail
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream file(info, std::ios::binary);
    // The file must hold the single digit and nothing else, not even a line end.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "0");
}

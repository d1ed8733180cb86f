// Runs of the bridge on SANE's test backend, with its windows and event loop scripted:
// the exit code and the info file of every way a run can end.
#include "BridgeTestSupport.h"
#include "bridge/BridgeParentLink.h"
#include "bridge/BridgeRun.h"
#include "support/core/SaneTestBackend.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

namespace
{
// Each test prepares options, scripts the dialogs or the loop, and calls RunBridge on the same
// thread. The exit code, the info file and the counters in m_dialogs then show how the run ended.
class BridgeRun : public testing::Test
{
protected:
    void SetUp() override
    {
        UseSaneTestBackend();
        SetSaneDialogs(&m_dialogs);
    }
    // The registered pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    void TearDown() override { SetSaneDialogs(nullptr); }

    BridgeOptions Select(const std::string& source = "") const
    {
        BridgeOptions options;
        options.select = true;
        options.source = source;
        options.info = m_info.string();
        return options;
    }
    BridgeOptions Acquire(const std::string& source = "test:0") const
    {
        BridgeOptions options;
        options.acquire = true;
        options.source = source;
        options.outDir = m_folder.string();
        options.info = m_info.string();
        return options;
    }
    // The request is filled when the bridge opens its scan dialog, so this works only from the
    // loop's script, not before RunBridge. The device settings go back unchanged, as if the user
    // had pressed scan at once.
    void ScanOnce() { m_dialogs.request.onScan(m_dialogs.request.deviceSettings); }
    std::string Info() const { return ReadWholeFile(m_info); }

    std::filesystem::path m_folder = MakeTestFolder();
    // Built from m_folder, which must therefore stay declared before it.
    std::filesystem::path m_info = m_folder / "info.txt";
    ScriptedBridgeDialogs m_dialogs;
    ScriptedBridgeLoop m_loop;
};

// Must run before RunBridge, so that the bridge finds a socket to connect to. The caller owns the
// returned descriptor and closes it.
int ListenIn(const std::filesystem::path& folder)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (folder / BridgeSocketName).c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(fd, 1);
    return fd;
}
} // namespace

TEST_F(BridgeRun, WithoutAModeTheCallIsRefused)
{
    BridgeOptions options;
    // The first call has no info path, so the refusal shows in the exit code alone; the second has
    // one and also gets the message.
    EXPECT_EQ(RunBridge(options, m_loop), 1);
    EXPECT_FALSE(std::filesystem::exists(m_info));
    options.info = m_info.string();
    EXPECT_EQ(RunBridge(options, m_loop), 1);
    EXPECT_EQ(Info(), "Ungültiger Aufruf der 32-Bit-TWAIN-Bridge.");
    EXPECT_EQ(m_dialogs.opened, 0);
}

TEST_F(BridgeRun, AChosenSourceAnswersZeroWithItsName)
{
    m_dialogs.choice = "test:1";
    EXPECT_EQ(RunBridge(Select(), m_loop), 0);
    EXPECT_EQ(Info(), "test:1");
    // Without a name the first device is preselected.
    EXPECT_EQ(m_dialogs.preselected, "test:0");
}

TEST_F(BridgeRun, TheWantedSourceIsPreselectedIgnoringTheCaseOfAsciiLettersOnly)
{
    const struct
    {
        const char* wanted;
        // Only ASCII letters are folded: "TEST:1" finds test:1. A trailing space or the two UTF-8
        // bytes of an accented e prevent a match, and the first device is preselected instead.
        const char* preselected;
    } cases[] = {{"TEST:1", "test:1"}, {"Test:1", "test:1"}, {"test:1 ", "test:0"}, {"t\xC3\xA9st:1", "test:0"}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.wanted);
        m_dialogs.choice = "test:1";
        EXPECT_EQ(RunBridge(Select(entry.wanted), m_loop), 0);
        EXPECT_EQ(m_dialogs.preselected, entry.preselected);
    }
}

TEST_F(BridgeRun, ACancelledSelectionAnswersTwoAndLeavesAnOlderInfoFile)
{
    WriteWholeFile(m_info, "older");
    // ChooseDevice returning false means cancelled. That is exit code 2, apart from the 1 of a
    // failure, and the info file is not touched.
    m_dialogs.answer = false;
    EXPECT_EQ(RunBridge(Select("test:0"), m_loop), 2);
    EXPECT_EQ(Info(), "older");
}

TEST_F(BridgeRun, ASourceWithoutANameAnswersZeroWithAnEmptyInfoFile)
{
    // The dialog is confirmed here, but with an empty name. Unlike a cancelled choice this
    // succeeds, and the info file must exist with 0 bytes.
    m_dialogs.choice = "";
    EXPECT_EQ(RunBridge(Select(), m_loop), 0);
    ASSERT_TRUE(std::filesystem::exists(m_info));
    EXPECT_EQ(std::filesystem::file_size(m_info), 0u);
}

TEST_F(BridgeRun, ASelectionThatCannotBeShownFails)
{
    // With no dialogs registered the selection has nowhere to appear, which counts as a failure
    // and not as a cancellation.
    SetSaneDialogs(nullptr);
    EXPECT_EQ(RunBridge(Select(), m_loop), 1);
    EXPECT_EQ(Info(), "32-Bit-TWAIN-Quellenauswahl fehlgeschlagen.");
}

TEST_F(BridgeRun, BothModesRunTheSelection)
{
    BridgeOptions options = Acquire();
    options.select = true;
    m_dialogs.choice = "test:0";
    EXPECT_EQ(RunBridge(options, m_loop), 0);
    EXPECT_EQ(Info(), "test:0");
    // No scan dialog was opened, so selecting wins over acquiring when both are set.
    EXPECT_EQ(m_dialogs.opened, 0);
}

TEST_F(BridgeRun, AScanEndedByItsDialogAnswersThePageCount)
{
    // The close callback has to reach the loop's Stop. If it did not, the scripted loop would poll
    // for up to 400 rounds of 10 ms, about 4 seconds, before giving up.
    m_loop.script = [this] {
        ScanOnce();
        ScanOnce();
        m_dialogs.request.onClose();
    };
    EXPECT_EQ(RunBridge(Acquire(), m_loop), 0);
    EXPECT_EQ(Info(), "2");
    EXPECT_FALSE(m_loop.stoppedFromOutside);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "page_0001.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "page_0002.bmp"));
    // The dialog closed itself.
    EXPECT_EQ(m_dialogs.closed, 0);
}

TEST_F(BridgeRun, AScanWithAnUnknownSourceUsesTheFirstDevice)
{
    m_loop.script = [this] { m_dialogs.request.onClose(); };
    EXPECT_EQ(RunBridge(Acquire("no such scanner"), m_loop), 0);
    EXPECT_EQ(m_dialogs.request.deviceName, "test:0");
    // Closing without a scan is still a success, with a page count of 0.
    EXPECT_EQ(Info(), "0");
}

TEST_F(BridgeRun, ACloseLineEndsTheScanInOrderWithThePagesSoFar)
{
    const int listenFd = ListenIn(m_folder);
    int connection = -1;
    std::string received;
    // The script runs once the dialog is open, and accept returns because the bridge has connected
    // by then. Reading the page line before sending the close line makes sure that page 1 was
    // reported first. The loop then polls until the bridge sees the request.
    m_loop.script = [&] {
        connection = accept(listenFd, nullptr, nullptr);
        ScanOnce();
        char buffer[64];
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        received.assign(buffer, std::size_t(n > 0 ? n : 0));
        send(connection, "close\n", 6, 0);
    };
    BridgeOptions options = Acquire();
    options.parent = 1;
    EXPECT_EQ(RunBridge(options, m_loop), 0);
    EXPECT_TRUE(m_loop.stoppedFromOutside);
    EXPECT_EQ(received, "page 1\n");
    EXPECT_EQ(Info(), "1");
    // The request came from outside, so the bridge has to close the dialog itself; in a run ended
    // by the dialog this count stays 0.
    EXPECT_EQ(m_dialogs.closed, 1);
    close(connection);
    close(listenFd);
}

TEST_F(BridgeRun, TheEndOfTheMainProgramEndsTheScanWithZeroPages)
{
    // The child plays the main program and sleeps until it is killed.
    const pid_t parent = fork();
    if (parent == 0)
    {
        pause();
        _exit(0);
    }
    m_loop.script = [parent] {
        kill(parent, SIGKILL);
        // Reaping matters: a killed child that nobody waits for remains as a zombie and its
        // process id still exists.
        waitpid(parent, nullptr, 0);
    };
    BridgeOptions options = Acquire();
    options.parentProcess = std::uint32_t(parent);
    EXPECT_EQ(RunBridge(options, m_loop), 0);
    EXPECT_TRUE(m_loop.stoppedFromOutside);
    EXPECT_EQ(Info(), "0");
}

TEST_F(BridgeRun, AScanDialogThatCannotBeShownFails)
{
    SetSaneDialogs(nullptr);
    EXPECT_EQ(RunBridge(Acquire(), m_loop), 1);
    EXPECT_EQ(Info(), "32-Bit-TWAIN-Scan-Dialog konnte nicht geöffnet werden.");
}

TEST_F(BridgeRun, AScanWithoutAnyScannerFails)
{
    // The last argument makes setenv replace a value that is already set. The dialogs stay
    // registered, so the failure comes from the missing devices and carries a different message
    // from that of a missing dialog.
    setenv("SANE_CONFIG_DIR", ORVA_TEST_DATA "/bridge/nosane", 1);
    EXPECT_EQ(RunBridge(Acquire(), m_loop), 1);
    EXPECT_EQ(Info(), "Keine 32-Bit-TWAIN-Scannerquelle gefunden.");
}

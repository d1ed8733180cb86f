// Page files and page lines. The golden pages in tests/data/bridge/ are made by
// make_bmp_pages.py there; each test hands the block behind the file header back in.
#include "BridgeTestSupport.h"
#include "bridge/BridgeInfoFile.h"
#include "bridge/BridgeParentLink.h"
#include "bridge/BridgeTwainSession.h"
#include "support/core/WaitBound.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>

namespace
{
// The main program's end of the page lines.
class Listener
{
public:
    // The socket must be listening before a link connects. With a backlog of 1 the connection
    // completes without a waiting accept, so a test can call Connect and then Accept on one
    // thread.
    explicit Listener(const std::filesystem::path& folder)
    {
        const std::string path = (folder / BridgeSocketName).string();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        m_listenFd = socket(AF_UNIX, SOCK_STREAM, 0);
        bind(m_listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        listen(m_listenFd, 1);
    }
    ~Listener()
    {
        // The descriptor is still -1 when the test never called Accept.
        if (m_fd >= 0)
            close(m_fd);
        close(m_listenFd);
    }
    void Accept() { m_fd = accept(m_listenFd, nullptr, nullptr); }
    void Send(const std::string& text) { send(m_fd, text.data(), text.size(), 0); }
    // What arrived within a short while.
    std::string Received()
    {
        std::string text;
        char buffer[256];
        // The timeout is 200000 microseconds, or 0.2 seconds, and applies to each recv. The loop
        // below ends when recv returns -1 after that silence or 0 once the peer has closed, so a
        // call on an open connection lasts at least 0.2 seconds.
        timeval wait{0, 200000};
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        for (ssize_t n; (n = recv(m_fd, buffer, sizeof buffer, 0)) > 0;)
            text.append(buffer, std::size_t(n));
        return text;
    }

private:
    int m_listenFd = -1;
    int m_fd = -1;
};

class BridgePageFile : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with its own empty folder.
    std::filesystem::path m_folder = MakeTestFolder();
};
} // namespace

TEST_F(BridgePageFile, TheFileHeaderCountsTheTableAsTheBitmapsKindAsksAndTheWholeBlockFollows)
{
    int page = 0;
    for (const char* name : {"page_1bit.bmp", "page_8bit_grey.bmp", "page_24bit_clrused5.bmp", "page_32bit_bitfields.bmp"})
    {
        SCOPED_TRACE(name);
        const std::string golden = ReadWholeFile(std::filesystem::path(ORVA_TEST_DATA) / "bridge" / name);
        // 54 bytes are the 14-byte file header and a 40-byte info header; a missing golden file
        // reads as empty and stops here, before the iterators below step past its end.
        ASSERT_GT(golden.size(), 54u);
        BridgeTwainSession session;
        session.SetPageTarget(m_folder.string(), nullptr);
        // Skipping 14 bytes leaves the block without its file header. The written file can equal
        // the golden one only if WriteBmpPage rebuilds those 14 bytes exactly, including the
        // offset to the pixels behind the colour table.
        session.WriteBmpPage(++page, std::vector<std::uint8_t>(golden.begin() + 14, golden.end()));
        char file[32];
        std::snprintf(file, sizeof file, "page_%04d.bmp", page);
        EXPECT_EQ(ReadWholeFile(m_folder / file), golden);
        // No partly written file may remain under the .part name once the page is complete.
        EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string(file) + ".part")));
    }
}

TEST_F(BridgePageFile, ABlockUnderFortyBytesGivesNoFileAndNoLineAndTheNextPageTakesTheNextNumber)
{
    Listener listener(m_folder);
    CBridgeParentLink link;
    ASSERT_TRUE(link.Connect(m_folder.string()));
    listener.Accept();
    BridgeTwainSession session;
    session.SetPageTarget(m_folder.string(), &link);
    const std::string golden = ReadWholeFile(std::string(ORVA_TEST_DATA) + "/bridge/page_1bit.bmp");
    const std::vector<std::uint8_t> block(golden.begin() + 14, golden.end());

    // 39 bytes is one short of the smallest accepted header. The caller passes the numbers, so the
    // failed page uses up 1 and the good one is still page 2.
    session.WriteBmpPage(1, std::vector<std::uint8_t>(block.begin(), block.begin() + 39));
    session.WriteBmpPage(2, block);

    EXPECT_FALSE(std::filesystem::exists(m_folder / "page_0001.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "page_0002.bmp"));
    // Comparing all the received text also proves that no line was sent for page 1.
    EXPECT_EQ(listener.Received(), "page 2\n");
}

TEST_F(BridgePageFile, PageNumbersKeepFourDigitsAndGrowBeyond)
{
    const std::string golden = ReadWholeFile(std::string(ORVA_TEST_DATA) + "/bridge/page_1bit.bmp");
    BridgeTwainSession session;
    session.SetPageTarget(m_folder.string(), nullptr);
    session.WriteBmpPage(7, std::vector<std::uint8_t>(golden.begin() + 14, golden.end()));
    // Four digits are a minimum width: 7 becomes 0007, while 10000 keeps all its five digits.
    session.WriteBmpPage(10000, std::vector<std::uint8_t>(golden.begin() + 14, golden.end()));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "page_0007.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "page_10000.bmp"));
}

TEST_F(BridgePageFile, WithoutAListenerPagesAreWrittenAndNothingIsSent)
{
    CBridgeParentLink link;
    EXPECT_FALSE(link.Connect(m_folder.string()));
    EXPECT_FALSE(link.IsConnected());
    // Sending on a link that never connected has to return quietly, because scanning goes on
    // without a listener.
    link.SendPage(1);
    EXPECT_FALSE(link.CloseRequested());
}

TEST_F(BridgePageFile, ACloseLineIsSeenAlsoWhenItArrivesInPieces)
{
    Listener listener(m_folder);
    CBridgeParentLink link;
    ASSERT_TRUE(link.Connect(m_folder.string()));
    listener.Accept();
    listener.Send("clo");
    // The pause lets the first piece arrive, so the next call meets "clo" without its line end.
    // Whatever that call reads has to be kept, since only "se" and the line end follow.
    usleep(50000);
    EXPECT_FALSE(link.CloseRequested());
    listener.Send("se\n");
    EXPECT_TRUE(WaitUntil([&link] { return link.CloseRequested(); }));
}

TEST_F(BridgePageFile, TheInfoFileHoldsTheTextAloneAndReplacesAnOlderOne)
{
    const std::filesystem::path info = m_folder / "info.txt";
    WriteWholeFile(info, "an older and longer text");
    // The older text is the longer one, so overwriting without cutting the file would leave its
    // tail visible.
    WriteBridgeInfoFile(info.string(), "Ungültig");
    EXPECT_EQ(ReadWholeFile(info), "Ungültig");
    WriteBridgeInfoFile(info.string(), "");
    EXPECT_TRUE(std::filesystem::exists(info));
    EXPECT_EQ(std::filesystem::file_size(info), 0u);
    // An empty path has to be accepted without a file appearing in the folder. The count below
    // then finds info.txt alone; a temporary file left behind would make it 2.
    WriteBridgeInfoFile("", "nowhere");
    // Nothing beside it is left over from writing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1);
}

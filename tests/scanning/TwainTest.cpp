// The in-process client on SANE's "test" backend, with the scanner's windows scripted.
#include "support/core/SaneTestBackend.h"
#include "platform/sane/DibLayout.h"
#include "platform/sane/SaneDialogSeam.h"
#include "scanning/Twain.h"
#include "scanning/WiaScan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace
{
// Stands in for the user: the chooser answers at once with the scripted choice, and the scan
// dialog just stores its request. The test then presses the buttons itself by calling onScan or
// onClose of that request.
class ScriptedDialogs : public ISaneDialogs
{
public:
    std::string choice;
    SaneScanDialogRequest request;
    int opened = 0;

    bool ChooseDevice(const std::vector<SaneDeviceInfo>&, const std::string&, std::string& chosen) override
    {
        // An empty choice plays the cancelled chooser; chosen is overwritten in that case too.
        chosen = choice;
        return !choice.empty();
    }
    void OpenScanDialog(SaneScanDialogRequest value) override
    {
        request = std::move(value);
        ++opened;
    }
    void CloseScanDialog() override {}
    // The work runs at once on the calling thread, so these tests need no event loop.
    void PostToUi(std::function<void()> work) override { work(); }
    void Raise() override {}
};

class RecordingTwain : public CTwain
{
public:
    // No page has the number -1, so by default nothing is skipped.
    int skipPage = -1;
    std::vector<WORD> bitCounts;
    std::vector<int> pages;

    // Answering 1 leaves the page out, 0 takes it.
    int DecideTransfer(const TwainImageInfo& info) override { return info.page == skipPage ? 1 : 0; }
    void OnImageReceived(const std::vector<std::uint8_t>& dib, const TwainImageInfo& info) override
    {
        DibHeader header{};
        // The bytes begin with the DIB header itself, without a BMP file header in front. They are
        // copied because a byte buffer need not be aligned for the struct.
        std::memcpy(&header, dib.data(), sizeof header);
        bitCounts.push_back(header.biBitCount);
        pages.push_back(info.page);
    }
};

class TwainTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UseSaneTestBackend();
        SetSaneDialogs(&m_dialogs);
    }
    void TearDown() override
    {
        // The client is shut down while the dialogs still exist, since it may have one open.
        m_twain.Shutdown();
        SetSaneDialogs(nullptr);
    }

    // Just the address is used, as a window handle that is not null.
    int m_window = 0;
    ScriptedDialogs m_dialogs;
    RecordingTwain m_twain;
};

TEST_F(TwainTest, WithoutAWindowNothingIsLoadedAndTheIdentityStaysCleared)
{
    EXPECT_FALSE(m_twain.LoadSourceManager(nullptr));
    EXPECT_TRUE(m_twain.AppIdentity().ProductName.empty());
    EXPECT_FALSE(m_twain.IsSourceManagerOpen());
    ASSERT_TRUE(m_twain.LoadSourceManager(&m_window));
    EXPECT_EQ(m_twain.AppIdentity().ProductName, "Twain Test");
    EXPECT_EQ(m_twain.AppIdentity().SupportedGroups, 0x20000003u);
}

TEST_F(TwainTest, ACancelledChooserKeepsTheSourceAndItsFlag)
{
    ASSERT_TRUE(m_twain.LoadSourceManager(&m_window));
    m_dialogs.choice = "test:1";
    ASSERT_TRUE(m_twain.SelectSource());
    // From here on the chooser counts as cancelled, and the choice made before must survive that.
    m_dialogs.choice.clear();
    EXPECT_FALSE(m_twain.SelectSource());
    EXPECT_EQ(m_twain.SourceIdentity().ProductName, "test:1");
    EXPECT_TRUE(m_twain.IsSourceChosen());
}

TEST_F(TwainTest, AcquireWhileEnabledAnswersFalse)
{
    ASSERT_TRUE(m_twain.LoadSourceManager(&m_window));
    ASSERT_TRUE(m_twain.Acquire());
    EXPECT_TRUE(m_twain.IsSourceEnabled());
    EXPECT_FALSE(m_twain.Acquire());
    EXPECT_EQ(m_dialogs.opened, 1);
    // Closing the dialog both disables and closes the source, so one call undoes all that Acquire
    // did.
    m_dialogs.request.onClose();
    EXPECT_FALSE(m_twain.IsSourceEnabled());
    EXPECT_FALSE(m_twain.IsSourceOpen());
}

TEST_F(TwainTest, EachModeHandsItsPageOverInItsForm)
{
    ASSERT_TRUE(m_twain.LoadSourceManager(&m_window));
    ASSERT_TRUE(m_twain.Acquire());
    for (const char* mode : {"Lineart", "Gray", "Color"})
    {
        m_dialogs.request.onScan({mode, 50, "Flatbed"});
        // The pages have to be in before the next scan starts and before the lists are read.
        m_twain.WaitForTransfer();
    }
    EXPECT_EQ(m_twain.bitCounts, (std::vector<WORD>{1, 8, 24}));
}

// DecideTransfer counts sheets, while delivered pages are numbered without a gap. Sheet 3 of the
// ten is left out, and the nine others arrive as 0 to 8, so a page numbered 3 still turns up.
TEST_F(TwainTest, TheFeedersTenSheetsArriveInOrderWithoutTheSkippedOne)
{
    ASSERT_TRUE(m_twain.LoadSourceManager(&m_window));
    ASSERT_TRUE(m_twain.Acquire());
    m_twain.skipPage = 3;
    m_dialogs.request.onScan({"Gray", 50, "Automatic Document Feeder"});
    m_twain.WaitForTransfer();
    EXPECT_EQ(m_twain.pages, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m_twain.LastReturnCode(), TwainSuccess);
}
// The test device set up to send each colour page as three passes.
class ThreePassTwainTest : public TwainTest
{
protected:
    // Replaces the base SetUp instead of calling it, because the backend must start with the other
    // configuration. The inherited TearDown still fits.
    void SetUp() override
    {
        UseSaneTestBackend(ORVA_TEST_DATA "/scanning/sane-three-pass");
        SetSaneDialogs(&m_dialogs);
    }
};

TEST_F(ThreePassTwainTest, AColourScanHandsOverOnePageAndTheDialogOffersTheDevicesSources)
{
    ASSERT_TRUE(m_twain.LoadSourceManager(&m_window));
    ASSERT_TRUE(m_twain.Acquire());
    EXPECT_EQ(m_dialogs.request.sources, (std::vector<std::string>{"Flatbed", "Automatic Document Feeder"}));
    m_dialogs.request.onScan({"Color", 50, "Flatbed"});
    m_twain.WaitForTransfer();
    // Three passes of one colour each are merged into a single 24-bit page, so there is one entry
    // and not three.
    EXPECT_EQ(m_twain.bitCounts, std::vector<WORD>{24});
    EXPECT_EQ(m_twain.pages, std::vector<int>{0});
}
} // namespace

/*
 * Runs CSaneSession against a fake device and checks which pages come out, the status the scan
 * ends with and whether the device stays open. AdoptFeeder gives the session a device with queued
 * pages and keeps a raw pointer for looking inside; ScanFeeder then runs the page loop and notes
 * each delivered page by its pixel value, so that order and gaps show. The device has to be
 * adopted before the scan. Colour passes are checked on the block's bytes instead, as they have no
 * palette before the pixels.
 */
#include "FakeFrames.h"

#include "platform/sane/SaneSession.h"

#include <gtest/gtest.h>

namespace
{
struct ScanRun
{
    SANE_Status status;
    std::vector<int> pages;
};

// Scans the feeder; each delivered page is known by its single pixel.
ScanRun ScanFeeder(CSaneSession& session, const std::function<SanePageDecision(int)>& decide)
{
    ScanRun run{};
    // The page limit of -1 leaves the end to the feeder, a failing start, a cancel or an Abort
    // from decide.
    run.status = session.ScanPages(-1, decide, [&](std::vector<std::uint8_t>&& dib) {
        // In an 8-bit grey block the pixels start after the 40-byte header and 256 palette entries
        // of 4 bytes, at 1064. A 24-bit block would need offset 40, so this helper suits grey
        // pages only.
        run.pages.push_back(dib[40 + 1024]);
    });
    return run;
}

SanePageDecision TransferAll(int)
{
    return SanePageDecision::Transfer;
}

// The session owns the device once it is adopted. The returned pointer is only borrowed and must
// not be used after the session may have let the device go.
CFakeSaneDevice* AdoptFeeder(CSaneSession& session, std::initializer_list<FakeSanePage> pages)
{
    auto pDevice = std::make_unique<CFakeSaneDevice>();
    pDevice->feeder.assign(pages.begin(), pages.end());
    CFakeSaneDevice* pFake = pDevice.get();
    session.Adopt(std::move(pDevice), "fake");
    return pFake;
}

TEST(SaneSession, FeederPagesArriveInOrderThenTheLoopStops)
{
    CSaneSession session;
    CFakeSaneDevice* pFake = AdoptFeeder(session, {NumberedPage(1), NumberedPage(2), NumberedPage(3)});
    const ScanRun run = ScanFeeder(session, TransferAll);
    EXPECT_EQ(run.status, SANE_STATUS_GOOD);
    EXPECT_EQ(run.pages, (std::vector<int>{1, 2, 3}));
    // Three starts bring pages and the fourth finds the feeder empty. After at least one page that
    // counts as a good end, not as an error.
    EXPECT_EQ(pFake->startCalls, 4);
    EXPECT_TRUE(session.IsOpen());
}

TEST(SaneSession, DecisionsSkipAPageOrStopAll)
{
    CSaneSession session;
    AdoptFeeder(session, {NumberedPage(1), NumberedPage(2), NumberedPage(3)});
    // Page numbers given to decide start at 0, so 1 is the second sheet. The number moves on after
    // a skip too; otherwise the third sheet would also be seen as 1 and be dropped.
    ScanRun run = ScanFeeder(session, [](int page) { return page == 1 ? SanePageDecision::Skip : SanePageDecision::Transfer; });
    EXPECT_EQ(run.status, SANE_STATUS_GOOD);
    EXPECT_EQ(run.pages, (std::vector<int>{1, 3}));

    // The same session takes a new device here, so the second half does not depend on what the
    // first left in the feeder.
    AdoptFeeder(session, {NumberedPage(1), NumberedPage(2), NumberedPage(3)});
    run = ScanFeeder(session, [](int page) { return page == 1 ? SanePageDecision::Abort : SanePageDecision::Transfer; });
    EXPECT_EQ(run.status, SANE_STATUS_CANCELLED);
    EXPECT_EQ(run.pages, (std::vector<int>{1}));
    EXPECT_FALSE(session.IsOpen());
}

TEST(SaneSession, AFailingStartKeepsThePagesSoFarAndItsStatus)
{
    for (SANE_Status failure : {SANE_STATUS_JAMMED, SANE_STATUS_DEVICE_BUSY, SANE_STATUS_IO_ERROR})
    {
        CSaneSession session;
        // Page 4 waits behind the failure to show that the loop ends there and does not try the
        // next sheet.
        AdoptFeeder(session, {NumberedPage(1), NumberedPage(2), FailingStart(failure), NumberedPage(4)});
        const ScanRun run = ScanFeeder(session, TransferAll);
        EXPECT_EQ(run.status, failure);
        EXPECT_EQ(run.pages, (std::vector<int>{1, 2}));
    }
}

TEST(SaneSession, AnEmptyFeederAnswersNoDocuments)
{
    CSaneSession session;
    AdoptFeeder(session, {});
    const ScanRun run = ScanFeeder(session, TransferAll);
    // With no page delivered, the empty feeder is passed on as the status, unlike the good end
    // after pages have come.
    EXPECT_EQ(run.status, SANE_STATUS_NO_DOCS);
    EXPECT_TRUE(run.pages.empty());
}

TEST(SaneSession, CancelWhileReadingCancelsAndClosesTheDevice)
{
    CSaneSession session;
    CFakeSaneDevice* pFake = AdoptFeeder(session, {NumberedPage(1), GreyFrame(), NumberedPage(3)});
    int reads = 0;
    pFake->onRead = [&] {
        // The second frame has six bytes and the small chunk spreads them over several reads, so
        // the third read of the run comes before that frame is complete. Page 1 is already
        // delivered by then and is kept.
        if (++reads == 3)
            session.RequestCancel();
    };
    pFake->chunk = 1;
    // Starting at -1 tells "decide was never called" apart from "no cancel yet".
    int cancelsSeen = -1;
    const ScanRun run = ScanFeeder(session, [&](int) {
        // The count is copied while the scan runs, because the cancelled session closes the device
        // and pFake may no longer be valid afterwards.
        cancelsSeen = pFake->cancelCalls;
        return SanePageDecision::Transfer;
    });
    EXPECT_EQ(run.status, SANE_STATUS_CANCELLED);
    EXPECT_EQ(run.pages, (std::vector<int>{1}));
    EXPECT_EQ(cancelsSeen, 0);
    EXPECT_FALSE(session.IsOpen());
}

TEST(SaneSession, LineartWithoutALineartModeIsGreyAtDepthOne)
{
    CSaneSession session;
    auto pDevice = std::make_unique<CFakeSaneDevice>();
    pDevice->modes = {"Gray", "Color"};
    CFakeSaneDevice* pFake = pDevice.get();
    session.Adopt(std::move(pDevice), "fake");

    // The device knows no Lineart mode, so it is driven as Gray with depth 1, while
    // CurrentSettings still answers with the mode that was asked for.
    ASSERT_EQ(session.Apply({"Lineart", 300, "Automatic Document Feeder"}), SANE_STATUS_GOOD);
    EXPECT_EQ(pFake->mode, "Gray");
    EXPECT_EQ(pFake->depth, 1);
    EXPECT_EQ(pFake->resolution, 300);
    EXPECT_EQ(session.CurrentSettings().mode, "Lineart");
    EXPECT_EQ(session.CurrentSettings().source, "Automatic Document Feeder");

    // Going back to Gray has to raise the depth to 8 again, or grey pages would stay at one bit. A
    // resolution of 0 leaves the 300 set before.
    ASSERT_EQ(session.Apply({"Gray", 0, ""}), SANE_STATUS_GOOD);
    EXPECT_EQ(pFake->depth, 8);
    EXPECT_EQ(session.CurrentSettings().mode, "Gray");
    EXPECT_EQ(pFake->resolution, 300);
}
TEST(SaneSession, ThreeColourPassesMakeOnePageInTheOrderTheyCome)
{
    // A 2 x 1 page sent blue first: pixel 0 is (10, 20, 30), pixel 1 (11, 21, 31).
    FakeSanePage blue = FakeFrame(SANE_FRAME_BLUE, 8, 2, 1, 2, {30, 31});
    FakeSanePage red = FakeFrame(SANE_FRAME_RED, 8, 2, 1, 2, {10, 11});
    FakeSanePage green = FakeFrame(SANE_FRAME_GREEN, 8, 2, 1, 2, {20, 21});
    // Green keeps last_frame set, so blue and red each announce that another pass of the same page
    // follows.
    blue.parameters.last_frame = SANE_FALSE;
    red.parameters.last_frame = SANE_FALSE;
    CSaneSession session;
    CFakeSaneDevice* pFake = AdoptFeeder(session, {blue, red, green, NumberedPage(7)});
    std::vector<std::vector<std::uint8_t>> pages;
    EXPECT_EQ(session.ScanPages(-1, TransferAll, [&](std::vector<std::uint8_t>&& dib) { pages.push_back(dib); }),
              SANE_STATUS_GOOD);
    ASSERT_EQ(pages.size(), 2u);
    // Three passes, the numbered page and the start that finds the feeder empty make five.
    EXPECT_EQ(pFake->startCalls, 5);
    const std::vector<std::uint8_t>& colour = pages[0];
    // Two pixels of 3 bytes make 6, padded to a row of 8. There is no palette, so the pixels begin
    // at 40.
    ASSERT_EQ(colour.size(), 40u + 8u);
    EXPECT_EQ(colour[14], 24) << "bits per pixel";
    // The block keeps blue, green, red for each pixel.
    EXPECT_EQ(std::vector<std::uint8_t>(colour.begin() + 40, colour.begin() + 46),
              (std::vector<std::uint8_t>{30, 20, 10, 31, 21, 11}));
    EXPECT_EQ(pages[1][40 + 1024], 7);
}

TEST(SaneSession, PassesThatDoNotMakeAPageGiveNoPage)
{
    FakeSanePage red = FakeFrame(SANE_FRAME_RED, 8, 2, 1, 2, {10, 11});
    FakeSanePage again = FakeFrame(SANE_FRAME_RED, 8, 2, 1, 2, {12, 13});
    FakeSanePage narrow = FakeFrame(SANE_FRAME_GREEN, 8, 1, 1, 1, {20});
    FakeSanePage blue = FakeFrame(SANE_FRAME_BLUE, 8, 2, 1, 2, {30, 31});
    red.parameters.last_frame = SANE_FALSE;
    again.parameters.last_frame = SANE_FALSE;
    narrow.parameters.last_frame = SANE_FALSE;
    // In each case blue carries last_frame and closes the faulty group. The group is dropped
    // without failing the scan, and the numbered page behind it must still arrive.
    const struct
    {
        const char* what;
        std::vector<FakeSanePage> passes;
    } cases[] = {{"a colour twice", {red, again, blue}},
                 {"passes of different widths", {red, narrow, blue}},
                 {"a colour missing", {red, blue}}};
    for (const auto& c : cases)
    {
        CSaneSession session;
        CFakeSaneDevice* pFake = AdoptFeeder(session, {});
        // AdoptFeeder takes an initializer list, which a vector cannot become, so the passes are
        // put into the feeder after the device is adopted.
        pFake->feeder.assign(c.passes.begin(), c.passes.end());
        pFake->feeder.push_back(NumberedPage(7));
        const ScanRun run = ScanFeeder(session, TransferAll);
        EXPECT_EQ(run.status, SANE_STATUS_GOOD) << c.what;
        EXPECT_EQ(run.pages, std::vector<int>{7}) << c.what;
    }
}

TEST(SaneSession, AFeederEmptyHalfwayThroughThePassesIsAFailure)
{
    FakeSanePage red = FakeFrame(SANE_FRAME_RED, 8, 2, 1, 2, {10, 11});
    red.parameters.last_frame = SANE_FALSE;
    CSaneSession session;
    AdoptFeeder(session, {red});
    const ScanRun run = ScanFeeder(session, TransferAll);
    // Red promised more passes, so an empty feeder at this point means a broken page. It must not
    // pass for the normal end of the stack.
    EXPECT_EQ(run.status, SANE_STATUS_IO_ERROR);
    EXPECT_TRUE(run.pages.empty());
}

TEST(SaneSession, TheSourcesAreTheDevicesOwn)
{
    CSaneSession session;
    // Without a device the list is empty; asking is allowed.
    EXPECT_TRUE(session.Sources().empty());
    auto pDevice = std::make_unique<CFakeSaneDevice>();
    pDevice->sources = {"Flatbed", "ADF Duplex", "Transparency Unit"};
    session.Adopt(std::move(pDevice), "fake");
    EXPECT_EQ(session.Sources(), (std::vector<std::string>{"Flatbed", "ADF Duplex", "Transparency Unit"}));
}
} // namespace

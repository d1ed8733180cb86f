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
    run.status = session.ScanPages(-1, decide, [&](std::vector<std::uint8_t>&& dib) {
        run.pages.push_back(dib[40 + 1024]);
    });
    return run;
}

SanePageDecision TransferAll(int)
{
    return SanePageDecision::Transfer;
}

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
    EXPECT_EQ(pFake->startCalls, 4);
    EXPECT_TRUE(session.IsOpen());
}

TEST(SaneSession, DecisionsSkipAPageOrStopAll)
{
    CSaneSession session;
    AdoptFeeder(session, {NumberedPage(1), NumberedPage(2), NumberedPage(3)});
    ScanRun run = ScanFeeder(session, [](int page) { return page == 1 ? SanePageDecision::Skip : SanePageDecision::Transfer; });
    EXPECT_EQ(run.status, SANE_STATUS_GOOD);
    EXPECT_EQ(run.pages, (std::vector<int>{1, 3}));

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
    EXPECT_EQ(run.status, SANE_STATUS_NO_DOCS);
    EXPECT_TRUE(run.pages.empty());
}

TEST(SaneSession, CancelWhileReadingCancelsAndClosesTheDevice)
{
    CSaneSession session;
    CFakeSaneDevice* pFake = AdoptFeeder(session, {NumberedPage(1), GreyFrame(), NumberedPage(3)});
    int reads = 0;
    pFake->onRead = [&] {
        if (++reads == 3)
            session.RequestCancel();
    };
    pFake->chunk = 1;
    int cancelsSeen = -1;
    const ScanRun run = ScanFeeder(session, [&](int) {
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

    ASSERT_EQ(session.Apply({"Lineart", 300, "Automatic Document Feeder"}), SANE_STATUS_GOOD);
    EXPECT_EQ(pFake->mode, "Gray");
    EXPECT_EQ(pFake->depth, 1);
    EXPECT_EQ(pFake->resolution, 300);
    EXPECT_EQ(session.CurrentSettings().mode, "Lineart");
    EXPECT_EQ(session.CurrentSettings().source, "Automatic Document Feeder");

    ASSERT_EQ(session.Apply({"Gray", 0, ""}), SANE_STATUS_GOOD);
    EXPECT_EQ(pFake->depth, 8);
    EXPECT_EQ(session.CurrentSettings().mode, "Gray");
    EXPECT_EQ(pFake->resolution, 300);
}
} // namespace

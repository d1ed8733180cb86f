// SANE's own "test" backend, found through a configuration folder whose dll.conf names
// only it, so that no real scanner is needed or touched.
#include "support/core/SaneTestBackend.h"
#include "platform/sane/DibLayout.h"
#include "platform/sane/SaneSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace
{
// Each test gets its own session, initialised on the test backend but with no device open; the
// tests open "test:0" themselves or through Scan.
class TestBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The backend has to be chosen before Init, because SANE's dll backend reads its
        // configuration while it is initialised.
        UseSaneTestBackend();
        ASSERT_EQ(m_session.Init(), SANE_STATUS_GOOD);
    }

    // Opens the first test device, applies the settings and collects the blocks. The checks are
    // EXPECT ones since a fatal gtest check can only stand in a function returning void; the scan
    // is therefore tried even if opening failed.
    std::vector<std::vector<std::uint8_t>> Scan(const SaneScanSettings& settings, SANE_Status& status)
    {
        std::vector<std::vector<std::uint8_t>> pages;
        EXPECT_EQ(m_session.Open("test:0"), SANE_STATUS_GOOD);
        EXPECT_EQ(m_session.Apply(settings), SANE_STATUS_GOOD);
        // Pages count from 0, so twenty may pass and the next is aborted. Without that bound a
        // source that never runs out would keep the loop going for ever.
        status = m_session.ScanPages(
            -1, [](int page) { return page < 20 ? SanePageDecision::Transfer : SanePageDecision::Abort; },
            [&](std::vector<std::uint8_t>&& dib) { pages.push_back(std::move(dib)); });
        return pages;
    }

    // Copying the bytes avoids reading the header through a cast pointer. A block shorter than a
    // header gives all zeros, which the callers' checks on width and height then catch.
    static DibHeader HeaderOf(const std::vector<std::uint8_t>& dib)
    {
        DibHeader header{};
        if (dib.size() >= sizeof header)
            std::memcpy(&header, dib.data(), sizeof header);
        return header;
    }

    CSaneSession m_session;
};

TEST_F(TestBackend, ListsItsDevices)
{
    const auto devices = m_session.Devices();
    ASSERT_GE(devices.size(), 1u);
    EXPECT_EQ(devices[0].name, "test:0");
    EXPECT_FALSE(devices[0].vendor.empty());
    EXPECT_FALSE(devices[0].model.empty());
}

TEST_F(TestBackend, EachModeGivesItsBlockForm)
{
    // The table size follows the bit count: 2 entries for 1 bit, 256 for 8 bits, and none for 24
    // bits, where the pixels hold their colours directly.
    struct Case
    {
        const char* mode;
        WORD bitCount;
        DWORD tableEntries;
    };
    for (const Case& c : {Case{"Lineart", 1, 2}, Case{"Gray", 8, 256}, Case{"Color", 24, 0}})
    {
        // Each mode starts on a newly opened device; in the first round no device is open yet and
        // Close has nothing to close.
        m_session.Close();
        ASSERT_EQ(m_session.Open("test:0"), SANE_STATUS_GOOD);
        ASSERT_EQ(m_session.Apply({c.mode, 75, "Flatbed"}), SANE_STATUS_GOOD) << c.mode;
        EXPECT_EQ(m_session.CurrentSettings().mode, c.mode);
        EXPECT_EQ(m_session.CurrentSettings().resolution, 75);
        std::vector<std::uint8_t> dib;
        ASSERT_EQ(m_session.ScanPages(
                      1, [](int) { return SanePageDecision::Transfer; },
                      [&](std::vector<std::uint8_t>&& block) { dib = std::move(block); }),
                  SANE_STATUS_GOOD)
            << c.mode;
        const DibHeader header = HeaderOf(dib);
        EXPECT_EQ(header.biBitCount, c.bitCount) << c.mode;
        EXPECT_EQ(DibColorTableEntries(header), c.tableEntries) << c.mode;
        ASSERT_GT(header.biWidth, 0);
        ASSERT_GT(header.biHeight, 0);
        // Header, colour table and image size must account for the whole block, with no bytes left
        // over or lacking.
        EXPECT_EQ(dib.size(), DibPixelOffset(header) + header.biSizeImage) << c.mode;
    }
}

TEST_F(TestBackend, TheFeederGivesTenSheetsThenRunsOut)
{
    SANE_Status status = SANE_STATUS_INVAL;
    const auto pages = Scan({"Gray", 50, "Automatic Document Feeder"}, status);
    EXPECT_EQ(status, SANE_STATUS_GOOD);
    // Ten lies below the bound of twenty in Scan, so together with the good status it shows that
    // the feeder itself ended the scan.
    EXPECT_EQ(pages.size(), 10u);
}
// The backend kills its reader thread at each frame's end and at a cancel; a kill that
// met the reader inside the allocator hung the next scan. Many short scans in a row, each
// ending both ways, must all come back.
TEST_F(TestBackend, ManyShortScansInARowAllEnd)
{
    // The device is opened and set up once for all the scans, so every scan must leave the session
    // open and ready for the next.
    ASSERT_EQ(m_session.Open("test:0"), SANE_STATUS_GOOD);
    ASSERT_EQ(m_session.Apply({"Gray", 25, "Flatbed"}), SANE_STATUS_GOOD);
    int pages = 0;
    for (int scan = 0; scan < 3000; ++scan)
        ASSERT_EQ(m_session.ScanPages(
                      1, [](int) { return SanePageDecision::Transfer; },
                      [&](std::vector<std::uint8_t>&&) { ++pages; }),
                  SANE_STATUS_GOOD)
            << scan;
    EXPECT_EQ(pages, 3000);
}

TEST_F(TestBackend, ManyScansCancelledAsTheyStartAllEnd)
{
    for (int scan = 0; scan < 300; ++scan)
    {
        // A cancelled scan closes the device, so each round has to open it and apply the settings
        // again.
        ASSERT_EQ(m_session.Open("test:0"), SANE_STATUS_GOOD);
        ASSERT_EQ(m_session.Apply({"Gray", 100, "Flatbed"}), SANE_STATUS_GOOD);
        ASSERT_EQ(m_session.ScanPages(
                      1,
                      [&](int) {
                          // The decision is still Transfer, so the cancelled status can come only
                          // from the request and not from an Abort.
                          m_session.RequestCancel();
                          return SanePageDecision::Transfer;
                      },
                      [](std::vector<std::uint8_t>&&) {}),
                  SANE_STATUS_CANCELLED)
            << scan;
        EXPECT_FALSE(m_session.IsOpen());
    }
}

TEST_F(TestBackend, OffersItsOwnSources)
{
    ASSERT_EQ(m_session.Open("test:0"), SANE_STATUS_GOOD);
    EXPECT_EQ(m_session.Sources(), (std::vector<std::string>{"Flatbed", "Automatic Document Feeder"}));
}

// The same device set up to send each colour page as three passes.
class ThreePassBackend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The three-pass setup lies in a different configuration folder, which must be named
        // before Init; hence a fixture of its own.
        UseSaneTestBackend(ORVA_TEST_DATA "/scanning/sane-three-pass");
        ASSERT_EQ(m_session.Init(), SANE_STATUS_GOOD);
    }
    CSaneSession m_session;
};

TEST_F(ThreePassBackend, AColourPageArrivesAsOnePage)
{
    ASSERT_EQ(m_session.Open("test:0"), SANE_STATUS_GOOD);
    ASSERT_EQ(m_session.Apply({"Color", 50, "Flatbed"}), SANE_STATUS_GOOD);
    std::vector<std::vector<std::uint8_t>> pages;
    // The limit of 1 counts finished pages, not passes, so all three frames are still read for the
    // one block.
    EXPECT_EQ(m_session.ScanPages(
                  1, [](int) { return SanePageDecision::Transfer; },
                  [&](std::vector<std::uint8_t>&& dib) { pages.push_back(std::move(dib)); }),
              SANE_STATUS_GOOD);
    ASSERT_EQ(pages.size(), 1u);
    DibHeader header{};
    ASSERT_GE(pages[0].size(), sizeof header);
    std::memcpy(&header, pages[0].data(), sizeof header);
    EXPECT_EQ(header.biBitCount, 24);
    ASSERT_GT(header.biWidth, 0);
    ASSERT_GT(header.biHeight, 0);
    EXPECT_EQ(pages[0].size(), DibPixelOffset(header) + header.biSizeImage);
    // The colour pattern has pixels whose colours differ, which no single pass gives.
    const std::size_t stride = (std::size_t(header.biWidth) * 3 + 3) / 4 * 4;
    bool coloured = false;
    for (LONG y = 0; y < header.biHeight && !coloured; ++y)
        for (LONG x = 0; x < header.biWidth && !coloured; ++x)
        {
            // Rows are padded to a multiple of 4 bytes: a width of 10 takes 30 bytes and a stride
            // of 32. Leaving out the padding would shift the colours from the second row on.
            const std::uint8_t* pPixel = pages[0].data() + DibPixelOffset(header) + stride * y + 3 * x;
            // Three equal bytes make a grey pixel. The first pixel with a difference ends both
            // loops.
            coloured = pPixel[0] != pPixel[1] || pPixel[1] != pPixel[2];
        }
    EXPECT_TRUE(coloured);
}
} // namespace

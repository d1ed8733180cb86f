/*
 * Sends single fake frames through a whole CSaneSession scan and checks the resulting bitmap
 * block, either against a stored file or at chosen offsets. ScanOne ties the parts together: it
 * queues one page, lets the session adopt the device and keeps the block the session hands over.
 * The last test gives such a block to WriteBmpPage and reads the written file back.
 */
#include "FakeFrames.h"

#include "platform/sane/BmpPageWriter.h"
#include "platform/sane/SaneSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ScanOne(FakeSanePage page)
{
    auto pDevice = std::make_unique<CFakeSaneDevice>();
    pDevice->feeder.push_back(std::move(page));
    CSaneSession session;
    session.Adopt(std::move(pDevice), "fake");
    std::vector<std::uint8_t> dib;
    EXPECT_EQ(session.ScanPages(
                  1, [](int) { return SanePageDecision::Transfer; },
                  [&](std::vector<std::uint8_t>&& block) { dib = std::move(block); }),
              SANE_STATUS_GOOD);
    return dib;
}

TEST(SaneDib, FramesBecomeDriverBlocksByteForByte)
{
    struct Case
    {
        const char* golden;
        FakeSanePage page;
    };
    const Case cases[] = {
        {"lineart_10x2.dib", LineartFrame()},
        {"grey_3x2.dib", GreyFrame()},
        {"colour_3x2.dib", ColourFrame()},
    };
    for (const Case& c : cases)
    {
        const auto expected = ReadBytes(std::filesystem::path(ORVA_TEST_DATA) / "scanning/dib" / c.golden);
        // ReadBytes gives an empty vector for a file it cannot open, so a missing golden file
        // stops the test here and not as a puzzling mismatch.
        ASSERT_FALSE(expected.empty()) << c.golden;
        EXPECT_EQ(ScanOne(c.page), expected) << c.golden;
    }
}

TEST(SaneDib, SixteenBitSamplesKeepTheirHighByte)
{
    // 0x1234 and 0xABCD in the machine's (little-endian) order.
    const auto dib = ScanOne(FakeFrame(SANE_FRAME_GRAY, 16, 2, 1, 4, {0x34, 0x12, 0xCD, 0xAB}));
    // Header 40, palette 256 x 4, then one row of two 1-byte pixels padded to 4: 1068 bytes.
    ASSERT_EQ(dib.size(), 40u + 256 * 4 + 4);
    EXPECT_EQ(dib[40 + 1024], 0x12);
    EXPECT_EQ(dib[40 + 1025], 0xAB);
}

TEST(BmpPageWriter, WritesFileHeaderAndBlockUnderItsNameOnly)
{
    const auto dib = ScanOne(GreyFrame());
    const auto folder = std::filesystem::temp_directory_path() / "orva_bmp_page_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / "scan_0001.bmp";
    ASSERT_TRUE(WriteBmpPage(path.string(), dib));

    const auto file = ReadBytes(path);
    ASSERT_EQ(file.size(), 14 + dib.size());
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    // Puts four bytes together, lowest first. The grey block has 40 + 1024 + 2 x 4 = 1072 bytes,
    // so the size field at 2 reads 1086.
    auto dword = [&](std::size_t at) { return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | file[at + 3] << 24; };
    EXPECT_EQ(dword(2), 14 + dib.size());
    EXPECT_EQ(dword(6), 0);
    EXPECT_EQ(dword(10), 14 + 40 + 1024);
    EXPECT_TRUE(std::equal(dib.begin(), dib.end(), file.begin() + 14));
    EXPECT_FALSE(std::filesystem::exists(folder / "scan_0001.bmp.part"));

    // The parent folder does not exist here, and the writer must report that by its result.
    EXPECT_FALSE(WriteBmpPage((folder / "missing" / "x.bmp").string(), dib));
    std::filesystem::remove_all(folder);
}
} // namespace

/*
 * Checks how SANE statuses and pages turn into WIA results: codes with their German texts, private
 * work directories and numbered BMP files. The page tests run on a fake device whose feeder is
 * filled with pages of a single gray pixel. That pixel carries the number of the sheet, so a file
 * can be traced back to the page it came from. Feed has to come before Scan, and Scan returns the
 * finished result directly, so nothing needs to wait.
 */
#include "scanning/WiaScanPages.h"

#include "platform/sane/FakeSaneDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
TEST(WiaScanPages, StatusesGiveTheDeviceManagersTexts)
{
    struct Case
    {
        SANE_Status status;
        // Tells whether the status came while opening the device: the same I/O error then means an
        // offline scanner, and a general error during a scan.
        bool opening;
        std::uint32_t code;
        const wchar_t* text;
    };
    const Case cases[] = {
        {SANE_STATUS_JAMMED, false, 0x80210002, L"Papierstau im WIA-Scanner."},
        {SANE_STATUS_NO_DOCS, false, 0x80210003, L"Der Papiereinzug des WIA-Scanners ist leer."},
        {SANE_STATUS_IO_ERROR, true, 0x80210005,
         L"Der ausgewählte WIA-Scanner ist offline oder nicht angeschlossen."},
        {SANE_STATUS_DEVICE_BUSY, false, 0x80210006, L"Der WIA-Scanner ist derzeit belegt."},
        {SANE_STATUS_IO_ERROR, false, 0x80210009, L"WIA-Fehler (0x80210009)."},
        {SANE_STATUS_NO_MEM, false, 0x8021000A, L"WIA-Fehler (0x8021000A)."},
        {SANE_STATUS_ACCESS_DENIED, true, 0x8021000B, L"WIA-Fehler (0x8021000B)."},
    };
    for (const Case& c : cases)
    {
        const HRESULT code = WiaStatusCode(c.status, c.opening);
        // HRESULT is signed and these codes have the top bit set, so they are compared as unsigned
        // numbers.
        EXPECT_EQ(std::uint32_t(code), c.code) << c.status;
        EXPECT_EQ(WiaErrorText(code), CString(c.text)) << c.status;
    }
    // A cancel is no error and gives code 0.
    EXPECT_EQ(WiaStatusCode(SANE_STATUS_CANCELLED, false), 0);
    EXPECT_EQ(std::uint32_t(WiaNoDeviceCode()), 0x80210015u);
    EXPECT_EQ(WiaErrorText(WiaNoDeviceCode()),
              CString(L"Es wurde kein WIA-Scanner gefunden. Bitte prüfen Sie, ob der Scanner eingeschaltet und per "
                      L"USB/Netzwerk verbunden ist."));
}

TEST(WiaScanPages, EachWorkDirectoryIsNewAndPrivate)
{
    const std::filesystem::path first(ToUTF8(CreateWiaWorkDir()));
    const std::filesystem::path second(ToUTF8(CreateWiaWorkDir()));
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    // rfind with position 0 looks at the start alone, so this asks for a prefix made of the name
    // and the process id.
    EXPECT_EQ(first.filename().string().rfind("ORVA_WIA_" + std::to_string(getpid()) + "_", 0), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(first));
    // Access is for the owner alone, since scanned pages are private.
    EXPECT_EQ(std::filesystem::status(first).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}

class WiaScanPagesOnFake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = ToUTF8(CreateWiaWorkDir());
        auto pDevice = std::make_unique<CFakeSaneDevice>();
        // The plain pointer is taken before the session becomes the owner; it is valid as long as
        // the session keeps the device.
        m_pFake = pDevice.get();
        m_session.Adopt(std::move(pDevice), "fake");
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Queues one page per number and then, if asked, an entry that carries an error status.
    // SANE_STATUS_NO_DOCS adds no entry, because a feeder that runs empty reports that by itself.
    void Feed(std::initializer_list<SANE_Byte> pages, SANE_Status after = SANE_STATUS_NO_DOCS)
    {
        for (SANE_Byte number : pages)
        {
            FakeSanePage page;
            // A complete gray frame of one byte per line, one pixel, one line and 8 bits.
            page.parameters = {SANE_FRAME_GRAY, SANE_TRUE, 1, 1, 1, 8};
            page.bytes = {number};
            m_pFake->feeder.push_back(page);
        }
        if (after != SANE_STATUS_NO_DOCS)
            m_pFake->feeder.push_back(FakeSanePage{after, {}, {}});
    }

    WiaScanResult Scan(const std::string& source)
    {
        return ScanWiaPages(m_session, {"Gray", 150, source}, FromUTF8(m_folder.string()));
    }

    // Reads the first pixel byte, behind the 14-byte file header, the 40-byte info header and 256
    // palette entries of 4 bytes, at offset 1078. A missing or shorter file gives -1, which no
    // page number can be.
    static int PixelOf(const CString& file)
    {
        std::ifstream in(ToUTF8(file), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.size() > 14 + 40 + 1024 ? static_cast<unsigned char>(bytes[14 + 40 + 1024]) : -1;
    }

    std::filesystem::path m_folder;
    CSaneSession m_session;
    CFakeSaneDevice* m_pFake = nullptr;
};

TEST_F(WiaScanPagesOnFake, TheFeedersPagesBecomeNumberedFilesInTheWorkDirectory)
{
    Feed({7, 8, 9});
    const WiaScanResult result = Scan("Automatic Document Feeder");
    EXPECT_TRUE(result.Success);
    EXPECT_TRUE(result.ErrorText.IsEmpty());
    ASSERT_EQ(result.Files.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "scan_%04d.bmp", i + 1);
        EXPECT_EQ(ToUTF8(result.Files[i]), (m_folder / name).string());
        // Files count from 1 and pixels from 7, so scan_0001.bmp must hold 7 and scan_0003.bmp 9.
        EXPECT_EQ(PixelOf(result.Files[i]), 7 + i);
    }
}

// Two pages are waiting, but the flatbed must not go on to the second.
TEST_F(WiaScanPagesOnFake, TheFlatbedGivesOnePage)
{
    Feed({7, 8});
    EXPECT_EQ(Scan("Flatbed").Files.size(), 1u);
}

// Success is false, yet the two pages read before the jam stay in the result and are not lost.
TEST_F(WiaScanPagesOnFake, AJamKeepsThePagesSoFarAndTellsIt)
{
    Feed({1, 2}, SANE_STATUS_JAMMED);
    const WiaScanResult result = Scan("Automatic Document Feeder");
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorText, CString(L"Papierstau im WIA-Scanner."));
    EXPECT_EQ(result.Files.size(), 2u);
}

TEST_F(WiaScanPagesOnFake, AnEmptyFeederTellsIt)
{
    // Nothing was fed, so the first page already meets the empty feeder. After at least one page
    // the same status is the normal end of a scan.
    const WiaScanResult result = Scan("Automatic Document Feeder");
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorText, CString(L"Der Papiereinzug des WIA-Scanners ist leer."));
}

TEST_F(WiaScanPagesOnFake, ACancelIsASuccessWithTheFilesSoFar)
{
    Feed({1, 2, 3});
    int reads = 0;
    m_pFake->onRead = [&] {
        // The third read falls after the first page is complete and before the second one is. The
        // unfinished page is dropped, which leaves one file of the three.
        if (++reads == 3)
            m_session.RequestCancel();
    };
    const WiaScanResult result = Scan("Automatic Document Feeder");
    EXPECT_TRUE(result.Success);
    EXPECT_TRUE(result.ErrorText.IsEmpty());
    EXPECT_EQ(result.Files.size(), 1u);
}
} // namespace

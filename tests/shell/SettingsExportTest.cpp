#include "ExportFixture.h"
#include "SettingsTestSupport.h"

#include "shell/SettingsStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

class SettingsExportTest : public testing::Test
{
protected:
    void SetUp() override { ClearUserProfile(); }

    CString Target(const std::string& name) const { return FromUTF8(m_folder / name); }

    TempFolder m_folder;
};

// The golden file was made by exporting FillExportFixture's profile and checked by
// hand against the file layout: CR LF line ends, no byte-order mark, the filters and
// the sort order.
TEST_F(SettingsExportTest, FixtureProfileMatchesTheGoldenFile)
{
    FillExportFixture();
    CString message;
    ASSERT_TRUE(ExportRegistryToConfig(Target("std_config.json"), AppKey(), &message)) << ToUTF8(message);
    EXPECT_EQ(ReadBytes(m_folder / "std_config.json"), ReadBytes(ORVA_TEST_DATA "/shell/std_config.json"));
}

// The golden file is the layout example written out by hand.
TEST_F(SettingsExportTest, SmallProfileMatchesTheLayoutExample)
{
    Put(L"Settings", L"ApplicationLook", Dword(0));
    Put(L"Settings\\WindowPlacement", L"MainWindowRect", Bytes({0x0A, 0x0B}));
    Put(L"MainFrame", L"ProjektTreeSizeX", Dword(300));
    ASSERT_TRUE(ExportRegistryToConfig(Target("layout.json"), AppKey()));
    EXPECT_EQ(ReadBytes(m_folder / "layout.json"), ReadBytes(ORVA_TEST_DATA "/shell/layout_example.json"));
}

TEST_F(SettingsExportTest, EmptyProfileWritesThreeEmptyGroups)
{
    Put(L"Recent File List", L"File1", Text(L"/tmp/a.orp"));
    ASSERT_TRUE(ExportRegistryToConfig(Target("leer.json"), AppKey()));
    EXPECT_EQ(ReadBytes(m_folder / "leer.json"),
              "{\r\n  \"panels\": {\r\n  },\r\n  \"main_window\": {\r\n  },\r\n"
              "  \"parameter\": {\r\n  }\r\n}\r\n");
}

TEST_F(SettingsExportTest, ReplacesAnOldFileWholeAndLeavesNoTemporaryFile)
{
    WriteBytes(m_folder / "std_config.json", std::string(10000, 'x'));
    ASSERT_TRUE(ExportRegistryToConfig(Target("std_config.json"), AppKey()));
    EXPECT_EQ(ReadBytes(m_folder / "std_config.json").substr(0, 1), "{");
    EXPECT_EQ(ReadBytes(m_folder / "std_config.json").find('x'), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);
}

TEST_F(SettingsExportTest, FailuresAreReported)
{
    CString message;
    EXPECT_FALSE(ExportRegistryToConfig(Target("x.json"), HKEY{}, &message));
    EXPECT_EQ(message, L"Ungültiger Registry-Stammschlüssel.");

    // A folder that is a regular file cannot hold the file, not even for root.
    WriteBytes(m_folder / "datei", "");
    const CString below = Target("datei/std_config.json");
    EXPECT_FALSE(ExportRegistryToConfig(below, AppKey(), &message));
    EXPECT_EQ(message, L"Konfigurationsdatei '" + below + L"' konnte nicht geschrieben werden.");
}

// A file-size limit of nothing makes the temporary file's first write fail, for root
// as for everyone, after the old file was there to keep.
TEST_F(SettingsExportTest, AFailedExportKeepsTheOldFile)
{
    WriteBytes(m_folder / "std_config.json", "alt");
    const CString target = Target("std_config.json");
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const rlimit nothing{0, previous.rlim_max};
    // Past the limit a write fails with EFBIG instead of ending the process.
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &nothing), 0);
    CString message;
    const bool exported = ExportRegistryToConfig(target, AppKey(), &message);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(exported);
    EXPECT_EQ(message, L"Konfigurationsdatei '" + target + L"' konnte nicht geschrieben werden.");
    EXPECT_EQ(ReadBytes(m_folder / "std_config.json"), "alt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);
}

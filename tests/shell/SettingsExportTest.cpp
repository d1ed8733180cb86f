#include "ExportFixture.h"
#include "SettingsTestSupport.h"

#include "shell/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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

TEST_F(SettingsExportTest, AFailedExportKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write in a folder without write permission";
    const std::string folder = m_folder / "nur-lesen";
    std::filesystem::create_directory(folder);
    WriteBytes(folder + "/std_config.json", "alt");
    chmod(folder.c_str(), 0555);
    CString message;
    const bool exported = ExportRegistryToConfig(FromUTF8(folder + "/std_config.json"), AppKey(), &message);
    chmod(folder.c_str(), 0755);
    EXPECT_FALSE(exported);
    EXPECT_EQ(message, L"Konfigurationsdatei '" + FromUTF8(folder) +
                           L"/std_config.json' konnte nicht geschrieben werden.");
    EXPECT_EQ(ReadBytes(folder + "/std_config.json"), "alt");
}

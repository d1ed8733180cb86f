// The tool bar configuration in the profile section "Toolbar", with the default tool bar
// file and the built-in bar as fallbacks.
#include "FakeToolbarProfile.h"
#include "ToolbarTestTexts.h"

#include "foundation/system/files/ScratchFolder.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "look/DefaultToolbarFile.h"
#include "look/ToolbarConfigStorage.h"
#include "look/ToolbarFile.h"
#include "platform/ProfileStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>

namespace
{
std::string DefaultBar()
{
    return Describe({MakeDefaultToolbarConfig()}, 16);
}

// Every test looks for the default tool bar file in a folder of its own, empty unless the
// test puts a file there.
class ToolbarConfigStorage : public testing::Test
{
protected:
    // The members are constructed before this body runs, so the scratch folder already exists when
    // its path is handed over.
    ToolbarConfigStorage() { SetDefaultToolbarFileFolder(FromUTF8(m_programFolder.Path() + "/")); }
    ~ToolbarConfigStorage() override
    {
        // Both settings outlive the fixture. Left in place, the next user would search a removed
        // scratch folder, or the hook would call a lambda whose captured locals are gone.
        SetDefaultToolbarFileFolder(CString());
        SetToolbarRebuildHook(nullptr);
    }

    void PutDefaultFile(const std::string& relativePath, const std::vector<ToolbarConfig>& configs,
                        int nIconSize)
    {
        const std::string path = m_programFolder / relativePath;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // A failed ASSERT in a helper leaves the helper but not the calling test, which would then
        // go on without the file.
        ASSERT_TRUE(WriteToolbarFileText(FromUTF8(path), FormatToolbarFile(configs, nIconSize)));
    }

    std::string Loaded(IToolbarProfile* pProfile)
    {
        // The state starts with two bars and size 48, so anything loading fails to replace shows
        // up in the returned text.
        ToolbarState state;
        state.m_toolbarConfigs = {Bar(L"", L"6042"), Bar(L"Alt", L"6042")};
        state.m_nToolbarIconSize = 48;
        LoadToolbarConfig(state, pProfile);
        return Describe(state.m_toolbarConfigs, state.m_nToolbarIconSize);
    }

    CScratchFolder m_programFolder;
    FakeToolbarProfile m_profile;
};

TEST_F(ToolbarConfigStorage, AnEmptyProfileAndNoFileGiveTheStandardBar)
{
    EXPECT_EQ(Loaded(&m_profile), DefaultBar());
    EXPECT_EQ(Loaded(nullptr), DefaultBar());
    EXPECT_EQ(m_profile.Batches() + m_profile.WritesOutsideBatch(), 0) << "loading writes nothing";
}

TEST_F(ToolbarConfigStorage, AnIconSizeTheBarsDoNotOfferIs16)
{
    // No bars are stored here, yet a stored 24 or 48 still counts: the built-in bar is used
    // together with the profile's icon size.
    const struct
    {
        int stored;
        int read;
    } cases[] = {{20, 16}, {24, 24}, {48, 48}, {0, 16}, {-16, 16}, {64, 16}};
    for (const auto& c : cases)
    {
        m_profile.Set(L"IconSize", c.stored);
        ToolbarState state;
        LoadToolbarConfig(state, &m_profile);
        EXPECT_EQ(state.m_nToolbarIconSize, c.read) << c.stored;
    }
}

TEST_F(ToolbarConfigStorage, ReadsTheStoredBarsWithTheFirstOneUnnamed)
{
    // Name0 is ignored because the first bar has no name, and 9999 is dropped from its buttons.
    // Visible0 is missing and Visible2 is 7, and both bars are visible. Bar 2 has neither name nor
    // buttons but is still counted, so three bars come back.
    m_profile.Set(L"IconSize", 32);
    m_profile.Set(L"Count", 3);
    m_profile.Set(L"Name0", CString(L"Meine"));
    m_profile.Set(L"Buttons0", CString(L"6001,9999,gScan%2C 100%25,6028,e"));
    m_profile.Set(L"Name1", CString(L"Zwei"));
    m_profile.Set(L"Buttons1", CString(L"6013"));
    m_profile.Set(L"Visible1", 0);
    m_profile.Set(L"Visible2", 7);
    EXPECT_EQ(Loaded(&m_profile), "icon size 32\n"
                                  "[] visible 6001,gScan%2C 100%25,6028,e\n"
                                  "[Zwei] hidden 6013\n"
                                  "[] visible \n");
}

TEST_F(ToolbarConfigStorage, SevenBarsReadFiveAndASaveLeavesTheOtherTwoAlone)
{
    // Of the indices 0 to 6, loading takes 0 to 4. The save then writes Count 5 and clears nothing
    // beyond index 4, so the values of bars 5 and 6 have to survive it.
    m_profile.Set(L"Count", 7);
    for (int i = 0; i < 7; ++i)
    {
        m_profile.Set(CString(L"Name") + IntToStr(i), CString(L"Leiste ") + IntToStr(i));
        m_profile.Set(CString(L"Buttons") + IntToStr(i), CString(L"6001"));
        m_profile.Set(CString(L"Visible") + IntToStr(i), 0);
    }
    ToolbarState state;
    LoadToolbarConfig(state, &m_profile);
    ASSERT_EQ(state.m_toolbarConfigs.size(), 5u);
    EXPECT_EQ(state.m_toolbarConfigs[4].name, L"Leiste 4");

    SaveToolbarConfig(state, &m_profile);
    EXPECT_EQ(m_profile.GetInt(L"Count", -1), 5);
    for (int i = 5; i < 7; ++i)
    {
        EXPECT_EQ(m_profile.GetString(CString(L"Name") + IntToStr(i), L""),
                  CString(L"Leiste ") + IntToStr(i));
        EXPECT_EQ(m_profile.GetString(CString(L"Buttons") + IntToStr(i), L""), L"6001");
        EXPECT_EQ(m_profile.GetInt(CString(L"Visible") + IntToStr(i), 1), 0);
    }
}

TEST_F(ToolbarConfigStorage, ACountOfNoneOrLessReadsNoBar)
{
    for (int count : {0, -1, INT32_MIN})
    {
        m_profile.Set(L"Count", count);
        // Buttons0 is present to show that Count decides: with 0 or a negative number, down to the
        // smallest int, the stored bar is not looked at.
        m_profile.Set(L"Buttons0", CString(L"6013"));
        EXPECT_EQ(Loaded(&m_profile), DefaultBar()) << count;
    }
}

TEST_F(ToolbarConfigStorage, TheOlderSingleBarIsReadAndNeverDeleted)
{
    // "Buttons" without a number is the older form. It comes before the default file, which is why
    // the result has neither the file's 6013 nor its size 24.
    m_profile.Set(L"Buttons", CString(L"6001,6004"));
    PutDefaultFile("default.orvabar", {Bar(L"", L"6013")}, 24);
    ToolbarState state;
    LoadToolbarConfig(state, &m_profile);
    EXPECT_EQ(Describe(state.m_toolbarConfigs, state.m_nToolbarIconSize),
              "icon size 16\n[] visible 6001,6004\n");
    SaveToolbarConfig(state, &m_profile);
    EXPECT_EQ(m_profile.GetString(L"Buttons", L""), L"6001,6004");
}

TEST_F(ToolbarConfigStorage, WithoutStoredBarsTheDefaultFileBesideTheProgramIsTaken)
{
    // Bars from the file obey the same rules as stored ones: the first loses its name "Erste", and
    // 9999 disappears.
    PutDefaultFile("default.orvabar", {Bar(L"Erste", L"6001,6028,9999"), Bar(L"Scan", L"6028", false)}, 24);
    EXPECT_EQ(Loaded(&m_profile), "icon size 24\n[] visible 6001,6028\n[Scan] hidden 6028\n");
    // A null profile is allowed and goes straight on to the file.
    EXPECT_EQ(Loaded(nullptr), "icon size 24\n[] visible 6001,6028\n[Scan] hidden 6028\n");
}

TEST_F(ToolbarConfigStorage, ABuildTreeHasTheDefaultFileTwoFoldersUp)
{
    // Two folders above build/bin is the scratch folder itself, where the first file is put.
    SetDefaultToolbarFileFolder(FromUTF8(m_programFolder.Path() + "/build/bin/"));
    std::filesystem::create_directories(m_programFolder / "build/bin");
    PutDefaultFile("default.orvabar", {Bar(L"", L"6013")}, 32);
    EXPECT_EQ(Loaded(&m_profile), "icon size 32\n[] visible 6013\n");
    PutDefaultFile("build/bin/default.orvabar", {Bar(L"", L"6001")}, 48);
    EXPECT_EQ(Loaded(&m_profile), "icon size 48\n[] visible 6001\n")
        << "the program's own folder comes first";
}

TEST_F(ToolbarConfigStorage, AnUnusableDefaultFileGivesTheNextCandidateOrTheBuiltInBar)
{
    SetDefaultToolbarFileFolder(FromUTF8(m_programFolder.Path() + "/build/bin/"));
    std::filesystem::create_directories(m_programFolder / "build/bin");
    // The file has the right heading but no bar, so it is passed over as a whole. Its size 24 is
    // not kept either, because DefaultBar expects 16.
    CScratchFolder::Write(m_programFolder / "build/bin/default.orvabar",
                          "[ORVA-Symbolleisten]\r\nIconSize=24\r\n");
    EXPECT_EQ(Loaded(&m_profile), DefaultBar()) << "a file without bars is no configuration";
    // The nearer file is still there and unusable, so the search moves on to this one. A size of
    // 20 does not reject the file; it is read as 16.
    PutDefaultFile("default.orvabar", {Bar(L"", L"6013")}, 20);
    EXPECT_EQ(Loaded(&m_profile), "icon size 16\n[] visible 6013\n")
        << "its icon size is not one the bars offer";
}

TEST_F(ToolbarConfigStorage, SavingWritesTheWholeSectionAtOnce)
{
    // Leftovers of a former third bar: saving two bars has to remove its name, buttons and
    // visibility, or they would come back once Count grows to 3. Dock2 belongs to the docking and
    // has to stay.
    m_profile.Set(L"Name2", CString(L"alt"));
    m_profile.Set(L"Buttons2", CString(L"6001"));
    m_profile.Set(L"Visible2", 0);
    m_profile.Set(L"Dock2", 59419);
    ToolbarState state;
    state.m_toolbarConfigs = {Bar(L"", L"6001,gA,6028,e"), Bar(L"", L"", false)};
    state.m_nToolbarIconSize = 24;
    SaveToolbarConfig(state, &m_profile);
    // One batch and no write outside it mean the section is written as a unit.
    EXPECT_EQ(m_profile.Batches(), 1);
    EXPECT_EQ(m_profile.WritesOutsideBatch(), 0);
    // The whole map is compared, so a key that is left over or newly added fails the test as well.
    std::map<CString, FakeToolbarProfile::Value> expected = {
        {L"IconSize", 24},
        {L"Count", 2},
        {L"Name0", CString(L"")},
        {L"Buttons0", CString(L"6001,gA,6028,e")},
        {L"Visible0", 1},
        {L"Name1", CString(L"")},
        {L"Buttons1", CString(L"")},
        {L"Visible1", 0},
        {L"Dock2", 59419},
    };
    EXPECT_EQ(m_profile.Values(), expected) << "bars 2 to 4 are deleted, the docking values stay";
}

TEST_F(ToolbarConfigStorage, WithoutAProfileNothingIsWritten)
{
    ToolbarState state;
    state.m_toolbarConfigs = {Bar(L"", L"6001")};
    SaveToolbarConfig(state, nullptr);
    int rebuilt = 0;
    SetToolbarRebuildHook([&rebuilt] { ++rebuilt; });
    // Without a profile the new bars still reach the state and the rebuild still runs once; just
    // the storing is left out.
    ApplyToolbarConfig(state, nullptr, {Bar(L"", L"6013")}, 32);
    EXPECT_EQ(Describe(state.m_toolbarConfigs, state.m_nToolbarIconSize), "icon size 32\n[] visible 6013\n");
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(ToolbarConfigStorage, SaveThenLoadGivesTheSameConfiguration)
{
    ToolbarState saved;
    // The bars cover what the text form could lose: an escaped comma and percent sign, separators
    // inside and outside a group, spaces around a name, an empty bar, an empty group and umlauts.
    // The first bar has no name because loading would drop it and the comparison would fail.
    saved.m_toolbarConfigs = {Bar(L"", L"6001,gScan%2C 100%25,6028,0,6062,e,0,6013"),
                              Bar(L" Post ", L"6011", false), Bar(L"Leer", L""), Bar(L"", L"gA,e"),
                              Bar(L"Größe", L"6014,6022", false)};
    saved.m_nToolbarIconSize = 48;
    SaveToolbarConfig(saved, &m_profile);
    ToolbarState loaded;
    LoadToolbarConfig(loaded, &m_profile);
    EXPECT_EQ(Describe(loaded.m_toolbarConfigs, loaded.m_nToolbarIconSize),
              Describe(saved.m_toolbarConfigs, saved.m_nToolbarIconSize));
    // Describe above gives a readable difference; this compares the objects themselves.
    EXPECT_EQ(loaded.m_toolbarConfigs, saved.m_toolbarConfigs);
}

// The application's own section, saved to the profile file once for the whole section.
TEST_F(ToolbarConfigStorage, TheApplicationProfileKeepsTheConfiguration)
{
    IToolbarProfile& profile = GetAppToolbarProfile();
    ToolbarState saved;
    saved.m_toolbarConfigs = {Bar(L"", L"6001,gA%2CB,6028,e"), Bar(L"Scan", L"6028", false)};
    saved.m_nToolbarIconSize = 32;
    SaveToolbarConfig(saved, &profile);
    ToolbarState loaded;
    LoadToolbarConfig(loaded, &profile);
    EXPECT_EQ(Describe(loaded.m_toolbarConfigs, loaded.m_nToolbarIconSize),
              Describe(saved.m_toolbarConfigs, saved.m_nToolbarIconSize));

    // With one bar left, the values of bar 1 have to be gone. The defaults "fehlt" and 7 come back
    // for missing keys, which also tells the stored empty Name0 from a missing one.
    saved.m_toolbarConfigs.pop_back();
    SaveToolbarConfig(saved, &profile);
    EXPECT_EQ(profile.GetString(L"Name1", L"fehlt"), L"fehlt");
    EXPECT_EQ(profile.GetInt(L"Visible1", 7), 7);
    EXPECT_EQ(profile.GetString(L"Name0", L"fehlt"), L"") << "an empty name is stored as an empty text";

    const std::string file = CProfileStore::User().GetFilePath();
    std::string duringWrites;
    // The file is read inside the callback, after the write but before the batch ends. The size
    // changes from 32 to 24, so the saved file has to differ from that copy.
    profile.WriteTogether(
        [&]
        {
            profile.WriteInt(L"IconSize", 24);
            duringWrites = CScratchFolder::Read(file);
        });
    EXPECT_NE(CScratchFolder::Read(file), duringWrites) << "the section is saved when the writes are done";
    EXPECT_EQ(profile.GetInt(L"IconSize", 0), 24);
}

TEST_F(ToolbarConfigStorage, ApplyingKeepsFiveBarsOrTheBuiltInOneAndSavesBeforeTheRebuild)
{
    // The hook notes the Count it finds in the profile. If the rebuild ran before the save, the
    // first call would see -1 and the second the old 5, in place of 5 and 1.
    std::vector<int> countsSeenByTheRebuild;
    SetToolbarRebuildHook([this, &countsSeenByTheRebuild]
                          { countsSeenByTheRebuild.push_back(m_profile.GetInt(L"Count", -1)); });
    ToolbarState state;
    std::vector<ToolbarConfig> seven;
    for (int i = 0; i < 7; ++i)
        seven.push_back(Bar(i == 0 ? L"Erste" : L"Weitere", L"6013"));
    // Seven bars are cut to five, and the first loses its name "Erste" while the others keep
    // theirs.
    ApplyToolbarConfig(state, &m_profile, seven, 24);
    ASSERT_EQ(state.m_toolbarConfigs.size(), 5u);
    EXPECT_EQ(state.m_toolbarConfigs[0].name, L"");
    EXPECT_EQ(state.m_toolbarConfigs[1].name, L"Weitere");
    EXPECT_EQ(state.m_nToolbarIconSize, 24);

    // An empty list is replaced by the built-in bar, so the stored Count is 1 and not 0.
    ApplyToolbarConfig(state, &m_profile, {}, 16);
    EXPECT_EQ(Describe(state.m_toolbarConfigs, state.m_nToolbarIconSize), DefaultBar());
    EXPECT_EQ(countsSeenByTheRebuild, (std::vector<int>{5, 1}));

    // With no hook set, applying still has to store the bars.
    SetToolbarRebuildHook(nullptr);
    ApplyToolbarConfig(state, &m_profile, {Bar(L"", L"6001")}, 16);
    EXPECT_EQ(m_profile.GetString(L"Buttons0", L""), L"6001");
}
} // namespace

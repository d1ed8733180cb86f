// The tool bar command catalogue, the built-in bar and the names a bar shows.
#include "ScopedLanguage.h"

#include "look/SvgIcons.h"
#include "look/ToolbarCommands.h"
#include "look/ToolbarConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
// Checks the tables behind the tool bars: the command catalogue, the id list of the built-in bar,
// and the lookups that turn a command or a bar into shown text. The catalogue is the reference for
// the rest, since a non-zero id in the default list has to be found in it and its image number has
// to lead to an icon. The texts depend on the global language option, so the cases set it through
// ScopedLanguage, whose destructor restores the old value before the next case runs.
TEST(ToolbarCommands, EachCommandOnceEachImageAnIconAndThreeSharedImages)
{
    std::set<UINT> ids;
    std::map<int, std::vector<UINT>> byImage;
    for (const ToolbarCommandInfo& row : g_toolbarCommands)
    {
        EXPECT_TRUE(ids.insert(row.commandId).second) << row.commandId << " is listed twice";
        EXPECT_NE(CommandIconId(row.image), 0u) << row.commandId << " has image " << row.image;
        for (LPCWSTR label : {row.german, row.english, row.french})
            EXPECT_NE(CString(label), L"") << row.commandId;
        byImage[row.image].push_back(row.commandId);
    }
    // Two commands with the same image are easy to create by accident, so the allowed pairs are
    // pinned. The ids stand in catalogue order: for image 19, command 6037 has to be listed before
    // 6071.
    std::map<int, std::vector<UINT>> shared;
    for (const auto& [image, commands] : byImage)
        if (commands.size() > 1)
            shared[image] = commands;
    EXPECT_EQ(shared,
              (std::map<int, std::vector<UINT>>{{19, {6037, 6071}}, {23, {6003, 6050}}, {30, {6002, 6092}}}));
}

TEST(ToolbarCommands, TheCatalogueKeepsItsOfferingOrder)
{
    // Four positions stand for the whole order. A row inserted near the front would push 2000 from
    // index 14 to 15 and fail here.
    EXPECT_EQ(g_toolbarCommands.front().commandId, 6001u);
    EXPECT_EQ(g_toolbarCommands[14].commandId, 2000u);
    EXPECT_EQ(g_toolbarCommands[32].commandId, 6120u);
    EXPECT_EQ(g_toolbarCommands.back().commandId, 6030u);
}

// A zero filled in for a missing id would show as one more separator.
TEST(ToolbarCommands, TheDefaultBarHoldsCatalogueCommandsAndNineSeparators)
{
    int separators = 0;
    for (UINT commandId : g_defaultToolbarCommands)
    {
        if (commandId == 0)
            ++separators;
        else
            EXPECT_TRUE(IsToolbarCommand(commandId)) << commandId;
    }
    EXPECT_EQ(separators, 9);
    EXPECT_EQ(g_defaultToolbarCommands.front(), 6001u);
    EXPECT_EQ(g_defaultToolbarCommands[7], 2000u);
    EXPECT_EQ(g_defaultToolbarCommands.back(), 6013u);

    // The built-in bar has no name of its own; the shown name comes from GetToolbarDisplayName.
    const ToolbarConfig bar = MakeDefaultToolbarConfig();
    EXPECT_TRUE(bar.name.IsEmpty());
    EXPECT_TRUE(bar.visible);
    ASSERT_EQ(bar.entries.size(), g_defaultToolbarCommands.size());
    for (size_t i = 0; i < bar.entries.size(); ++i)
        EXPECT_EQ(bar.entries[i], MakeToolbarCommandEntry(g_defaultToolbarCommands[i])) << i;
}

TEST(ToolbarCommands, OnlyCatalogueIdsAreToolbarCommands)
{
    // 0 is a separator in a bar's list and therefore no command. 4294967295 is what -1 becomes as
    // a UINT.
    for (UINT commandId : {0u, 1u, 9999u, 6009u, 6077u, 4294967295u})
        EXPECT_FALSE(IsToolbarCommand(commandId)) << commandId;
    for (UINT commandId : {6001u, 2000u, 6120u, 6030u})
        EXPECT_TRUE(IsToolbarCommand(commandId)) << commandId;
    EXPECT_EQ(FindToolbarCommand(6092)->image, 30);
    EXPECT_EQ(FindToolbarCommand(9999), nullptr);
}

TEST(ToolbarCommands, LabelsFollowTheLanguageOption)
{
    // 0 is German, 1 English and 2 French; other numbers such as 3 and -1 give German. An unknown
    // id gives an empty text in place of an error.
    const struct
    {
        int language;
        UINT commandId;
        const wchar_t* label;
    } cases[] = {
        {0, 6057, L"Im Explorer öffnen"},
        {1, 6057, L"Open in Explorer"},
        {2, 6057, L"Ouvrir dans l'Explorateur"},
        {3, 6018, L"90° links"},
        {-1, 6030, L"Über..."},
        {2, 6030, L"À propos..."},
        {1, 6120, L"Name with AI"},
        {0, 9999, L""},
        {2, 0, L""},
    };
    for (const auto& c : cases)
    {
        ScopedLanguage language(c.language);
        EXPECT_EQ(ToUTF8(GetToolbarCommandLabel(c.commandId)), ToUTF8(c.label))
            << c.language << " " << c.commandId;
    }
}

TEST(ToolbarDisplayName, OwnNameElseStandardForTheFirstBarElseTheWordForToolbar)
{
    ToolbarConfig named;
    named.name = L"Scan";
    const ToolbarConfig unnamed;
    // The bar's own name wins at every position tried. Without one, position 0 reads "Standard" in
    // all three languages, while later positions give the translated word without a number.
    const struct
    {
        int language;
        const ToolbarConfig& config;
        int secondary;
        const wchar_t* shown;
    } cases[] = {
        {0, named, 0, L"Scan"},           {1, named, 3, L"Scan"},
        {0, unnamed, 0, L"Standard"},     {1, unnamed, 0, L"Standard"},
        {2, unnamed, 0, L"Standard"},     {0, unnamed, 1, L"Symbolleiste"},
        {1, unnamed, 4, L"Toolbar"},      {2, unnamed, 2, L"Barre d'outils"},
        {7, unnamed, 1, L"Symbolleiste"},
    };
    for (const auto& c : cases)
    {
        ScopedLanguage language(c.language);
        EXPECT_EQ(ToUTF8(GetToolbarDisplayName(c.config, c.secondary)), ToUTF8(c.shown))
            << c.language << " " << c.secondary;
    }
}

TEST(ToolbarCommands, IconSizes)
{
    for (int size : {16, 24, 32, 48})
        EXPECT_TRUE(IsToolbarIconSize(size)) << size;
    for (int size : {0, 15, 20, 64, -16})
        EXPECT_FALSE(IsToolbarIconSize(size)) << size;
}
} // namespace

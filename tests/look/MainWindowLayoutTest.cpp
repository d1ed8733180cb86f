// The choice between the ribbon and the classic layout: what the profile starts with,
// what the commands write, and which bars each layout shows.
#include "FakeToolbarProfile.h"
#include "ScopedLanguage.h"

#include "look/MainWindowLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace
{
// The bars of a window without a display: what is shown, and every change.
class FakeBars final : public IMainWindowBars
{
public:
    // The Has... answers are settings of the test, and the Is...Shown answers read back what the
    // Show... calls stored, so a test can play a window that lacks a bar or whose bars were
    // changed from outside.
    bool HasRibbon() override { return ribbon; }
    bool IsRibbonShown() override { return ribbonShown; }
    void ShowRibbon(bool bShow) override { ribbonShown = bShow; }
    bool HasMenuBar() override { return menuBar; }
    bool IsMenuBarShown() override { return menuBarShown; }
    void ShowMenuBar(bool bShow) override
    {
        menuBarShown = bShow;
        // Counts calls, not changes of state: menuBarShown alone could not tell a call that set
        // the same value from no call at all.
        ++menuBarChanges;
    }
    // Bars are numbered from 0, so toolbars = 2 means bars 0 and 1 exist. IsToolbarShown and
    // ShowToolbar index the array without a check, so nBar has to stay in 0 to MaxToolbarCount -
    // 1.
    bool HasToolbar(int nBar) override { return nBar < toolbars; }
    bool IsToolbarShown(int nBar) override { return toolbarShown[static_cast<size_t>(nBar)]; }
    void ShowToolbar(int nBar, bool bShow) override { toolbarShown[static_cast<size_t>(nBar)] = bShow; }
    void RecalcLayout() override { ++recalcs; }
    void SetMessageText(const CString& text) override { message = text; }

    // The start state fits neither layout: the ribbon and the menu bar are both shown. Whichever
    // layout is set first therefore has something to hide.
    bool ribbon = true;
    bool ribbonShown = true;
    bool menuBar = true;
    bool menuBarShown = true;
    int menuBarChanges = 0;
    int toolbars = MaxToolbarCount;
    std::array<bool, MaxToolbarCount> toolbarShown{};
    int recalcs = 0;
    CString message;
};

// Three bars, the second hidden.
std::vector<ToolbarConfig> ThreeBarsSecondHidden()
{
    // Index 1 is the hidden one, so the classic layout is expected to show bars 0 and 2. Bars 3
    // and 4 have no entry here and count as bars without configuration.
    std::vector<ToolbarConfig> configs(3, MakeDefaultToolbarConfig());
    configs[1].visible = false;
    return configs;
}

TEST(MainWindowLayout, TheStoredLayoutIsReadFromLayoutElseFromClassicView)
{
    const struct
    {
        // nullopt leaves the value out of the profile, which differs from storing 0: {0, 1} reads
        // 0 from Layout, while {nullopt, 1} falls through to ClassicView and reads 1.
        std::optional<int> layout;
        std::optional<int> classicView;
        // read is what comes out of the profile, chosen what the window makes of it. The two part
        // only for 7, which is read unchanged and then becomes layout 0.
        int read;
        int chosen;
    } cases[] = {
        {1, std::nullopt, 1, 1},
        {0, 1, 0, 0},
        {std::nullopt, 1, 1, 1},
        {std::nullopt, 0, 0, 0},
        {std::nullopt, std::nullopt, 0, 0},
        // A negative layout counts as missing.
        {-1, 1, 1, 1},
        // Every layout other than 0 and 1 is the ribbon.
        {7, std::nullopt, 7, 0},
    };
    for (const auto& c : cases)
    {
        FakeToolbarProfile settings;
        if (c.layout)
            settings.Set(L"Layout", *c.layout);
        if (c.classicView)
            settings.Set(L"ClassicView", *c.classicView);
        const int read = ReadStoredMainWindowLayout(&settings);
        // -9 only stands for a missing value in the failure message; no case stores it.
        EXPECT_EQ(read, c.read) << c.layout.value_or(-9) << " " << c.classicView.value_or(-9);
        // At start the layout is applied and nothing is written.
        FakeBars bars;
        CMainWindowLayout layout;
        // The null profile is how the start differs from a switch by the user: the layout is
        // shown, but there is nowhere to write it.
        layout.SetMainWindowLayout(bars, ThreeBarsSecondHidden(), static_cast<UINT>(read), nullptr);
        EXPECT_EQ(layout.GetMainWindowLayout(), c.chosen);
        EXPECT_EQ(layout.IsClassicLayout(), c.chosen == 1);
        EXPECT_EQ(bars.menuBarShown, c.chosen == 1);
        // The sum is 0 only if reading the layout wrote nothing either, whether inside a batch or
        // outside one.
        EXPECT_EQ(settings.Batches() + settings.WritesOutsideBatch(), 0);
    }
    // Without a profile the answer is the same as for an empty one: 0, the ribbon.
    EXPECT_EQ(ReadStoredMainWindowLayout(nullptr), 0);
}

TEST(MainWindowLayout, SwitchingTwiceReturnsAndWritesBothValuesEachTime)
{
    // The message texts checked below depend on the language, so it is fixed for the whole test.
    ScopedLanguage german(0);
    FakeToolbarProfile settings;
    FakeBars bars;
    CMainWindowLayout layout;
    // Begins with the ribbon, so that the first toggle must give 1 and the second 0.
    layout.SetMainWindowLayout(bars, ThreeBarsSecondHidden(), 0, nullptr);

    layout.ToggleMainWindowLayout(bars, ThreeBarsSecondHidden(), &settings);
    EXPECT_EQ(layout.GetMainWindowLayout(), 1);
    // The fallback -1 is neither layout, so a value that was not written fails here instead of
    // passing for 0 or 1.
    EXPECT_EQ(settings.GetInt(L"Layout", -1), 1);
    EXPECT_EQ(settings.GetInt(L"ClassicView", -1), 1);
    EXPECT_EQ(bars.message, CString(L"Layout: Menü und Symbolleisten"));

    layout.ToggleMainWindowLayout(bars, ThreeBarsSecondHidden(), &settings);
    EXPECT_EQ(layout.GetMainWindowLayout(), 0);
    EXPECT_EQ(settings.GetInt(L"Layout", -1), 0);
    EXPECT_EQ(settings.GetInt(L"ClassicView", -1), 0);
    EXPECT_EQ(bars.message, CString(L"Layout: Ribbon"));
    // Written together, once for each switch.
    EXPECT_EQ(settings.Batches(), 2);
    // Layout and ClassicView hold the same choice, and a write outside the batch could leave them
    // apart.
    EXPECT_EQ(settings.WritesOutsideBatch(), 0);
}

TEST(MainWindowLayout, TheClassicLayoutShowsTheVisibleConfiguredBarsAndTheRibbonNone)
{
    FakeBars bars;
    // All five bars start shown, so the result proves that bars are hidden too: bar 1 because its
    // configuration says so, bars 3 and 4 because there are only three configurations.
    bars.toolbarShown = {true, true, true, true, true};
    CMainWindowLayout layout;
    layout.SetMainWindowLayout(bars, ThreeBarsSecondHidden(), 1, nullptr);
    EXPECT_FALSE(bars.ribbonShown);
    EXPECT_TRUE(bars.menuBarShown);
    EXPECT_EQ(bars.toolbarShown, (std::array<bool, MaxToolbarCount>{true, false, true, false, false}));
    EXPECT_FALSE(layout.BarsDifferFromLayout(bars, ThreeBarsSecondHidden()));

    layout.SetMainWindowLayout(bars, ThreeBarsSecondHidden(), 0, nullptr);
    EXPECT_TRUE(bars.ribbonShown);
    EXPECT_FALSE(bars.menuBarShown);
    // The ribbon layout hides even the bars that are configured as visible; an empty initialiser
    // means all five are false.
    EXPECT_EQ(bars.toolbarShown, (std::array<bool, MaxToolbarCount>{}));
    EXPECT_FALSE(layout.BarsDifferFromLayout(bars, ThreeBarsSecondHidden()));
}

TEST(MainWindowLayout, BarsThatNoLongerMatchAreFoundAndShownAgain)
{
    FakeBars bars;
    CMainWindowLayout layout;
    layout.SetMainWindowLayout(bars, ThreeBarsSecondHidden(), 1, nullptr);
    // Each case spoils one thing in bars that match the classic layout. The lambdas capture
    // nothing, which lets them be stored as plain function pointers.
    const struct
    {
        const char* what;
        void (*spoil)(FakeBars&);
    } cases[] = {
        {"ribbon shown", [](FakeBars& b) { b.ribbonShown = true; }},
        {"menu bar hidden", [](FakeBars& b) { b.menuBarShown = false; }},
        {"hidden bar shown", [](FakeBars& b) { b.toolbarShown[1] = true; }},
        {"bar without configuration shown", [](FakeBars& b) { b.toolbarShown[4] = true; }},
        {"visible bar hidden", [](FakeBars& b) { b.toolbarShown[2] = false; }},
    };
    for (const auto& c : cases)
    {
        // The bars are shared by all cases, so each one relies on the repair at the end of the
        // case before; the check after the repair confirms that start for the next.
        c.spoil(bars);
        EXPECT_TRUE(layout.BarsDifferFromLayout(bars, ThreeBarsSecondHidden())) << c.what;
        layout.ApplyMainWindowLayout(bars, ThreeBarsSecondHidden(), layout.IsClassicLayout());
        EXPECT_FALSE(layout.BarsDifferFromLayout(bars, ThreeBarsSecondHidden())) << c.what;
    }
    // Applying a layout leaves the chosen one alone.
    layout.ApplyMainWindowLayout(bars, ThreeBarsSecondHidden(), false);
    // The chosen layout and the one on show are kept apart: after the ribbon is applied,
    // GetMainWindowLayout still says 1 while IsClassicLayout already says false.
    EXPECT_EQ(layout.GetMainWindowLayout(), 1);
    EXPECT_FALSE(layout.IsClassicLayout());
}

TEST(MainWindowLayout, BarsTheWindowDoesNotHaveAreLeftOut)
{
    FakeBars bars;
    bars.ribbon = false;
    bars.menuBar = false;
    // Bar 2 is configured as visible but does not exist here, so of the three configured bars only
    // bar 0 is left to show.
    bars.toolbars = 2;
    CMainWindowLayout layout;
    layout.SetMainWindowLayout(bars, ThreeBarsSecondHidden(), 1, nullptr);
    EXPECT_EQ(bars.toolbarShown, (std::array<bool, MaxToolbarCount>{true, false, false, false, false}));
    EXPECT_EQ(bars.menuBarChanges, 0);
    EXPECT_TRUE(bars.ribbonShown) << "no ribbon to hide";
    // Absent bars must not count as a difference. The ribbon flag still says shown under the
    // classic layout, and that is no mismatch because HasRibbon is false.
    EXPECT_FALSE(layout.BarsDifferFromLayout(bars, ThreeBarsSecondHidden()));
    // One recalculation serves the whole switch, however many bars it touches.
    EXPECT_EQ(bars.recalcs, 1);
}

TEST(MainWindowLayout, TheMessageLineNamesTheLayoutInTheLanguage)
{
    const struct
    {
        int language;
        const wchar_t* classic;
        const wchar_t* ribbon;
    } cases[] = {{0, L"Layout: Menü und Symbolleisten", L"Layout: Ribbon"},
                 {1, L"Layout: Menu and Toolbars", L"Layout: Ribbon"},
                 {2, L"Disposition : Menu et barres", L"Disposition : Ruban"}};
    for (const auto& c : cases)
    {
        ScopedLanguage language(c.language);
        EXPECT_EQ(MainWindowLayoutStatusText(1), CString(c.classic));
        EXPECT_EQ(MainWindowLayoutStatusText(0), CString(c.ribbon));
        // The text follows the same rule as the layout itself: a number other than 0 and 1, here
        // 5, is named as the ribbon.
        EXPECT_EQ(MainWindowLayoutStatusText(5), CString(c.ribbon));
    }
}
} // namespace

// The menus the ribbon opens, as menus held in memory: the application menu in its order
// with its sub-menus and recent projects, and the drop-downs of the ribbon's buttons.
#include "MenuDump.h"
#include "ScopedLanguage.h"

#include "look/RibbonMenus.h"
#include "platform/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
TEST(ApplicationMenu, HoldsTheItemsSubMenusAndFootInOrder)
{
    ScopedLanguage english(1);
    // The menu is handed over without being created; BuildApplicationMenu does that itself.
    CMenu menu;
    BuildApplicationMenu(menu, BuildRibbonModel(), {{57616, L"/home/anna/Akten & Briefe.orp"}, {57617, L"/tmp/b.orp"}});
    // An item that opens a sub-menu cannot be chosen as a command, so Scan and Print come again as
    // the first line inside theirs. A recent project gets its number as the access key, and an
    // ampersand in its path is doubled, since a single one would be taken for an access key: Akten
    // & Briefe becomes Akten && Briefe.
    EXPECT_EQ(Describe(menu), (std::vector<std::string>{
                                  "6001 New",
                                  "6004 Open...",
                                  "6008 Close",
                                  "6011 Save",
                                  "6015 Save As...",
                                  "sep",
                                  "popup Scan",
                                  "  6028 Scan\tF5",
                                  "  6023 Select Scanner...",
                                  "popup Print...",
                                  "  6042 Print...",
                                  "  6034 Printer Setup...",
                                  "popup Recent Projects",
                                  "  57616 &1 /home/anna/Akten && Briefe.orp",
                                  "  57617 &2 /tmp/b.orp",
                                  "sep",
                                  "6002 Parameters...",
                                  "57665 Exit",
                              }));
}

TEST(ApplicationMenu, WithoutRecentProjectsTheirItemIsGreyed)
{
    ScopedLanguage german(0);
    CMenu menu;
    BuildApplicationMenu(menu, BuildRibbonModel(), {});
    const std::vector<std::string> lines = Describe(menu);
    // With nothing to list there is no sub-menu but a plain item with id 0, which is why the line
    // starts with 0 and not with popup. Only this line is looked for; the order is checked in the
    // test above.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "0 Zuletzt geöffnete Projekte (greyed)"), lines.end());
}

TEST(RibbonDropDown, TheThemeButtonOffersTheThemes)
{
    ScopedLanguage french(2);
    const RibbonModel model = BuildRibbonModel();
    CMenu menu;
    BuildDropDownMenu(menu, *FindRibbonElement(model, 6077));
    // The sub-items of the button become the entries, in the order of the model and with their
    // French texts.
    EXPECT_EQ(Describe(menu), (std::vector<std::string>{"6036 Clair", "6065 Bleu", "6066 Vert", "6067 Sable",
                                                        "6068 Lavande", "6039 Sombre"}));
}

TEST(RibbonDropDown, TheArrangementButtonTakesThePaneLayoutMenu)
{
    // No language is set, because only ids and positions are compared.
    const RibbonModel model = BuildRibbonModel();
    CMenu menu;
    BuildDropDownMenu(menu, *FindRibbonElement(model, 6074));
    // Eight items are five arrangements, a separator and two commands, so the last command stands
    // at position 7. The count is asserted first because the positions below depend on it.
    ASSERT_EQ(menu.GetMenuItemCount(), 8);
    EXPECT_EQ(menu.GetMenuItemID(0), 6080u);
    EXPECT_EQ(menu.GetMenuItemID(7), 6076u);
}
} // namespace

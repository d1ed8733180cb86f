// The layout items a classic menu gets when it lacks them, and the context menu of a
// classic tool bar, in the three languages.
#include "MenuDump.h"
#include "ScopedLanguage.h"

#include "look/LayoutMenuItems.h"

#include <gtest/gtest.h>

namespace
{
// A popup of the given commands, appended to the menu under the text.
void AppendPopup(CMenu& menu, const wchar_t* text, std::initializer_list<UINT> ids)
{
    CMenu popup;
    popup.CreatePopupMenu();
    for (UINT id : ids)
        popup.AppendMenu(id == 0 ? MF_SEPARATOR : MF_STRING, id,
                         id == 0 ? nullptr : std::to_wstring(id).c_str());
    menu.AppendMenu(popup, text);
}

// "&Datei" with 6001 and 6004, "E&xtras" with the options 6002 and 6012: a menu as a
// language module may bring it, without the design commands and the layout items.
void BuildModuleMenu(CMenu& menu)
{
    menu.CreateMenu();
    AppendPopup(menu, L"&Datei", {6001, 6004});
    AppendPopup(menu, L"E&xtras", {6002, 0, 6012});
}

TEST(LayoutMenuItems, AMenuWithTheOptionsButNoDesignsGetsTheItemsAtTheTopOfTheirMenu)
{
    const struct
    {
        int language;
        std::vector<std::string> items;
    } cases[] = {
        {0,
         {"6079 Layout: &Ribbon", "6090 Layout: &Menü und Symbolleisten", "6092 &Symbolleisten anpassen..."}},
        {1, {"6079 Layout: &Ribbon", "6090 Layout: &Menu and Toolbars", "6092 &Customize Toolbars..."}},
        {2,
         {"6079 Disposition : &Ruban", "6090 Disposition : &Menu et barres",
          "6092 &Personnaliser les barres..."}},
    };
    for (const auto& c : cases)
    {
        ScopedLanguage language(c.language);
        CMenu menu;
        BuildModuleMenu(menu);
        EXPECT_FALSE(HasLayoutMenuItems(menu));
        InsertLayoutMenuItems(menu);
        const std::vector<std::string> expected{"popup &Datei",    "  6001 6001",     "  6004 6004",
                                                "popup E&xtras",   "  " + c.items[0], "  " + c.items[1],
                                                "  " + c.items[2], "  sep",           "  6002 6002",
                                                "  sep",           "  6012 6012"};
        EXPECT_EQ(Describe(menu), expected) << c.language;
        EXPECT_TRUE(HasLayoutMenuItems(menu));
        // A second call finds them and adds nothing.
        InsertLayoutMenuItems(menu);
        EXPECT_EQ(Describe(menu), expected) << c.language;
    }
}

TEST(LayoutMenuItems, TheMenuThatLeadsToTheLightDesignComesBeforeTheOptions)
{
    ScopedLanguage german(0);
    // The designs lie deeper, in a submenu of the second popup; the options in the first.
    CMenu menu;
    menu.CreateMenu();
    AppendPopup(menu, L"E&xtras", {6002});
    CMenu view;
    view.CreatePopupMenu();
    view.AppendMenu(MF_STRING, 6005, L"6005");
    AppendPopup(view, L"&Design", {6036, 6065});
    menu.AppendMenu(view, L"&Ansicht");
    InsertLayoutMenuItems(menu);
    EXPECT_EQ(Describe(menu),
              (std::vector<std::string>{
                  "popup E&xtras", "  6002 6002", "popup &Ansicht", "  6005 6005", "  popup &Design",
                  "    6079 Layout: &Ribbon", "    6090 Layout: &Menü und Symbolleisten",
                  "    6092 &Symbolleisten anpassen...", "    sep", "    6036 6036", "    6065 6065"}));

    // The light design among the top-level items: the top-level menu takes the items.
    CMenu flat;
    flat.CreatePopupMenu();
    flat.AppendMenu(MF_STRING, 6036, L"hell");
    InsertLayoutMenuItems(flat);
    EXPECT_EQ(flat.GetMenuItemCount(), 5);
    EXPECT_EQ(flat.GetMenuItemID(0), 6079u);
    EXPECT_EQ(flat.GetMenuItemID(4), 6036u);
}

TEST(LayoutMenuItems, AMenuWithTheItemsOrWithoutAPlaceForThemStaysAsItIs)
{
    // The program's own menu holds them in its "&Layout" submenu already.
    CMenu own;
    own.CreateMenu();
    CMenu extras;
    extras.CreatePopupMenu();
    extras.AppendMenu(MF_STRING, 6002, L"&Parameter");
    AppendPopup(extras, L"&Layout", {6079, 6090, 6092});
    extras.AppendMenu(MF_STRING, 6036, L"helles Design");
    own.AppendMenu(extras, L"E&xtras");
    const std::vector<std::string> before = Describe(own);
    InsertLayoutMenuItems(own);
    EXPECT_EQ(Describe(own), before);

    CMenu nowhere;
    nowhere.CreateMenu();
    AppendPopup(nowhere, L"&Datei", {6001, 6004});
    InsertLayoutMenuItems(nowhere);
    EXPECT_EQ(Describe(nowhere), (std::vector<std::string>{"popup &Datei", "  6001 6001", "  6004 6004"}));

    CMenu none;
    InsertLayoutMenuItems(none);
    EXPECT_EQ(none.GetMenuItemCount(), -1);
}

TEST(LayoutMenuItems, TheMenuWithACommandIsFoundDepthFirstInItemOrder)
{
    CMenu menu;
    menu.CreateMenu();
    CMenu first;
    first.CreatePopupMenu();
    AppendPopup(first, L"tief", {7001});
    first.AppendMenu(MF_STRING, 7002, L"7002");
    menu.AppendMenu(first, L"erstes");
    AppendPopup(menu, L"zweites", {7001, 7003});
    const CMenu* pFirst = menu.GetSubMenu(0);
    EXPECT_EQ(FindMenuWithCommand(menu, 7001), pFirst->GetSubMenu(0));
    EXPECT_EQ(FindMenuWithCommand(menu, 7002), pFirst);
    EXPECT_EQ(FindMenuWithCommand(menu, 7003), menu.GetSubMenu(1));
    EXPECT_EQ(FindMenuWithCommand(menu, 7004), nullptr);
    // A separator is no command.
    EXPECT_EQ(FindMenuWithCommand(menu, 0), nullptr);
}

TEST(ToolbarContextMenu, OffersCustomisingAndTheRibbonInTheLanguage)
{
    const struct
    {
        int language;
        std::vector<std::string> items;
    } cases[] = {
        {0, {"6092 Symbolleisten anpassen...", "sep", "6079 Zum Ribbon-Layout wechseln"}},
        {1, {"6092 Customize Toolbars...", "sep", "6079 Switch to Ribbon Layout"}},
        {2, {"6092 Personnaliser les barres...", "sep", "6079 Passer au ruban"}},
    };
    for (const auto& c : cases)
    {
        ScopedLanguage language(c.language);
        CMenu menu;
        BuildToolbarContextMenu(menu);
        EXPECT_EQ(Describe(menu), c.items) << c.language;
    }
}
} // namespace

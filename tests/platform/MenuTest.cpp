// Menus in memory as the program builds, loads and cleans them, without a display.
#include "platform/Menu.h"
#include "platform/MenuResources.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The tests register BuildTestMenu under this id and take it out again at their end; the id after
// it stays without a resource.
constexpr UINT TestMenuId = 19999;

// Gives the text of the item at a position, with "&" and tab left in, and an empty text for a
// separator.
CString TextAt(const CMenu& menu, int nPos)
{
    CString text;
    menu.GetMenuString(static_cast<UINT>(nPos), text, MF_BYPOSITION);
    return text;
}

// A menu resource with one popup of two commands and a separator.
void BuildTestMenu(CMenu& menu)
{
    // AppendMenu takes the popup over from this local object, so the popup lives on in the menu
    // after the function returns.
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 2001, L"&Kopieren");
    popup.AppendMenu(MF_SEPARATOR);
    // This item starts grayed and the other command enabled, which the state checks in the tests
    // rely on.
    popup.AppendMenu(MF_STRING | MF_GRAYED, 2000, L"&Löschen");
    menu.AppendMenu(popup, L"&Popupmenü");
}
} // namespace

TEST(MenuTest, ItemsAreFoundByPositionAndCommand)
{
    CMenu menu;
    // -1 tells a menu that was not created apart from one that is created and has 0 items.
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
    ASSERT_TRUE(menu.CreatePopupMenu());
    // The object already holds a menu, so a second creation is refused.
    EXPECT_FALSE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 100, L"&Öffnen\tCtrl+O");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 101, L"Schließen");

    EXPECT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(menu.GetMenuItemID(0), 100u);
    // A separator answers the id 0, while a position behind the last item answers -1 as an
    // unsigned number.
    EXPECT_EQ(menu.GetMenuItemID(1), 0u);
    EXPECT_EQ(menu.GetMenuItemID(5), static_cast<UINT>(-1));
    EXPECT_EQ(TextAt(menu, 0), CString(L"&Öffnen\tCtrl+O"));
    EXPECT_EQ(TextAt(menu, 1), CString());
    CString text;
    // The result is the length of the text, 9 characters for "Schließen"; 0 stands for an id that
    // is not found.
    EXPECT_EQ(menu.GetMenuString(101, text, MF_BYCOMMAND), 9);
    EXPECT_EQ(text, CString(L"Schließen"));
    EXPECT_EQ(menu.GetMenuString(999, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(menu.GetSubMenu(0), nullptr);
}

TEST(MenuTest, LoadedResourceGivesItsPopupAndStatesByCommand)
{
    RegisterMenuResource(TestMenuId, BuildTestMenu);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(TestMenuId));
    ASSERT_EQ(menu.GetMenuItemCount(), 1);
    // An item that opens a popup has no command id and answers the same -1 as a missing position.
    EXPECT_EQ(menu.GetMenuItemID(0), static_cast<UINT>(-1));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    // Asking again gives the same object, so a pointer kept from the first call also sees changes
    // made through the top menu.
    EXPECT_EQ(pPopup, menu.GetSubMenu(0));
    EXPECT_EQ(pPopup->GetMenuItemCount(), 3);

    // By command the popup's items are reached from the top menu.
    EXPECT_EQ(menu.EnableMenuItem(2000, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    // The call before answered MF_GRAYED because EnableMenuItem returns the state from before the
    // change; the new state has to be read separately.
    EXPECT_EQ(pPopup->GetMenuState(2000, MF_BYCOMMAND), MF_ENABLED);
    EXPECT_EQ(menu.EnableMenuItem(2001, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(pPopup->GetMenuState(2001, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(menu.EnableMenuItem(4711, MF_BYCOMMAND), static_cast<UINT>(-1));

    EXPECT_TRUE(menu.DeleteMenu(2001, MF_BYCOMMAND));
    EXPECT_EQ(pPopup->GetMenuItemCount(), 2);
    // The first deletion reached into the popup and removed the item, so the same id is no longer
    // found.
    EXPECT_FALSE(menu.DeleteMenu(2001, MF_BYCOMMAND));
    // Registering null takes the builder out, so that the following tests do not meet this
    // resource.
    RegisterMenuResource(TestMenuId, nullptr);
}

TEST(MenuTest, UnknownResourceLoadsNothing)
{
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu(TestMenuId + 1));
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
    // Nothing was loaded, so there is nothing to destroy and the answer is FALSE.
    EXPECT_FALSE(menu.DestroyMenu());
}

TEST(MenuTest, DeletingAPopupByPositionForgetsItsObject)
{
    RegisterMenuResource(TestMenuId, BuildTestMenu);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(TestMenuId));
    // The popup's object is requested before the deletion, so that there is one to forget;
    // afterwards position 0 must not hand out the old pointer.
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    EXPECT_TRUE(menu.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_EQ(menu.GetMenuItemCount(), 0);
    EXPECT_EQ(menu.GetSubMenu(0), nullptr);
    EXPECT_FALSE(menu.DeleteMenu(0, MF_BYPOSITION));
    RegisterMenuResource(TestMenuId, nullptr);
}

TEST(MenuTest, OnlyAnOwnedPopupMovesIntoAnotherMenu)
{
    RegisterMenuResource(TestMenuId, BuildTestMenu);
    CMenu loaded;
    ASSERT_TRUE(loaded.LoadMenu(TestMenuId));
    CMenu other;
    other.CreateMenu();
    // The popup belongs to the loaded menu. Accepting it here would give it two owners, so the
    // call is refused and the target stays empty.
    EXPECT_FALSE(other.AppendMenu(*loaded.GetSubMenu(0), L"geliehen"));
    EXPECT_EQ(other.GetMenuItemCount(), 0);

    CMenu popup;
    popup.CreatePopupMenu();
    EXPECT_TRUE(other.AppendMenu(popup, L"Popupmenu"));
    // After the move the source object is back in the state of a menu that was not created, and
    // the popup is reached through its new parent.
    EXPECT_EQ(popup.GetMenuItemCount(), -1);
    EXPECT_NE(other.GetSubMenu(0), nullptr);
    RegisterMenuResource(TestMenuId, nullptr);
}

TEST(MenuTest, StatesTellSeparatorsPopupsAndMissingItems)
{
    RegisterMenuResource(TestMenuId, BuildTestMenu);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(TestMenuId));
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION), MF_POPUP);
    CMenu* pPopup = menu.GetSubMenu(0);
    EXPECT_EQ(pPopup->GetMenuState(1, MF_BYPOSITION), MF_SEPARATOR);
    // The popup has three items at positions 0 to 2, so 3 is the first missing one.
    EXPECT_EQ(pPopup->GetMenuState(3, MF_BYPOSITION), static_cast<UINT>(-1));
    // A separator has no state to change.
    EXPECT_EQ(pPopup->EnableMenuItem(1, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(pPopup->GetMenuState(1, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_TRUE(menu.DestroyMenu());
    // The id 2000 was found through this menu before; once it is destroyed, no item is left to
    // find.
    EXPECT_EQ(menu.GetMenuState(2000, MF_BYCOMMAND), static_cast<UINT>(-1));
    RegisterMenuResource(TestMenuId, nullptr);
}

TEST(MenuTest, InsertedItemsStandBeforeTheirPlace)
{
    RegisterMenuResource(TestMenuId, BuildTestMenu);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(TestMenuId));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_TRUE(pPopup->InsertMenu(0, MF_BYPOSITION | MF_STRING, 2005, L"&Neu"));
    EXPECT_TRUE(pPopup->InsertMenu(1, MF_BYPOSITION | MF_SEPARATOR));
    // Past the end appends; by command the submenus are searched for the item to stand before.
    EXPECT_TRUE(pPopup->InsertMenu(99, MF_BYPOSITION | MF_STRING | MF_GRAYED, 2006, L"Ende"));
    EXPECT_TRUE(menu.InsertMenu(2000, MF_BYCOMMAND | MF_STRING, 2007, L"Vor Löschen"));
    EXPECT_FALSE(menu.InsertMenu(4711, MF_BYCOMMAND | MF_STRING, 2008, L"nirgends"));
    // InsertMenu with an id cannot supply the menu a popup item needs, so MF_POPUP is refused and
    // the top menu keeps its single item.
    EXPECT_FALSE(menu.InsertMenu(0, MF_BYPOSITION | MF_POPUP, 2009, L"kein Popup"));

    // The popup starts as 2001, separator, 2000. Inserting 2005 at 0 and a separator at 1 gives
    // 2005, 0, 2001, 0, 2000; then 2006 goes to the end and 2007 in front of 2000. Separators show
    // up as 0.
    const std::vector<UINT> ids{2005, 0, 2001, 0, 2007, 2000, 2006};
    ASSERT_EQ(pPopup->GetMenuItemCount(), static_cast<int>(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(pPopup->GetMenuItemID(static_cast<int>(i)), ids[i]) << i;
    EXPECT_EQ(TextAt(*pPopup, 0), CString(L"&Neu"));
    EXPECT_EQ(pPopup->GetMenuState(1, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(pPopup->GetMenuState(2006, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(TextAt(*pPopup, 4), CString(L"Vor Löschen"));

    CMenu empty;
    // Position 0 is not enough: without a created menu there is nothing to insert into.
    EXPECT_FALSE(empty.InsertMenu(0, MF_BYPOSITION | MF_STRING, 1, L"x"));
    RegisterMenuResource(TestMenuId, nullptr);
}

// A menu built in memory, shown as the toolkit's menu.
#include "platform/Menu.h"
#include "platform/wx/WxMenu.h"

#include <gtest/gtest.h>

#include <wx/menu.h>

TEST(WxMenuWindow, CopiesItemsStatesSeparatorsAndSubmenus)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 100, L"&Öffnen");
    menu.AppendMenu(MF_SEPARATOR);
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING | MF_GRAYED, 200, L"Löschen");
    popup.AppendMenu(MF_STRING, 201, L"Kopieren");
    menu.AppendMenu(popup, L"&Popupmenü");

    std::unique_ptr<wxMenu> pShown = MakeWxMenu(menu);
    ASSERT_EQ(pShown->GetMenuItemCount(), 3u);
    EXPECT_EQ(pShown->FindItemByPosition(0)->GetId(), 100);
    EXPECT_EQ(pShown->FindItemByPosition(0)->GetItemLabel(), wxString(L"&Öffnen"));
    EXPECT_TRUE(pShown->FindItemByPosition(1)->IsSeparator());
    wxMenu* pSub = pShown->FindItemByPosition(2)->GetSubMenu();
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pShown->FindItemByPosition(2)->GetItemLabel(), wxString(L"&Popupmenü"));
    ASSERT_EQ(pSub->GetMenuItemCount(), 2u);
    EXPECT_FALSE(pSub->IsEnabled(200));
    EXPECT_TRUE(pSub->IsEnabled(201));

    CMenu none;
    EXPECT_EQ(MakeWxMenu(none)->GetMenuItemCount(), 0u);
}

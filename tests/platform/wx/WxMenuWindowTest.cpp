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
    // Built as a menu of its own and then appended as a whole, so it counts as one item of the
    // outer menu: with the text item and the separator that makes three.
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
    // MF_GRAYED arrives as a disabled item; its neighbour 201 shows that the state is kept per
    // item.
    EXPECT_FALSE(pSub->IsEnabled(200));
    EXPECT_TRUE(pSub->IsEnabled(201));

    // A CMenu without CreatePopupMenu still yields a wxMenu, an empty one and not null, so the
    // result can be used unchecked.
    CMenu none;
    EXPECT_EQ(MakeWxMenu(none)->GetMenuItemCount(), 0u);
}

// The keys the program writes behind its item texts, in the toolkit's form.
TEST(WxMenuWindow, KeysWrittenAsTheProgramWritesThemBecomeTheToolkitsShortcuts)
{
    // The part behind the tab is translated: "strg" becomes Ctrl and "umschalt" Shift in either
    // case, and the blanks around the plus signs go. In "strg + +" the last plus is the key
    // itself, which gives "Ctrl++". F5 and a text without a tab stay as they are.
    const struct
    {
        const wchar_t* written;
        const wchar_t* toolkit;
    } cases[] = {
        {L"&Dokument ok\tstrg + O", L"&Dokument ok\tCtrl+O"},
        {L"&Index erneuern\tStrg+K", L"&Index erneuern\tCtrl+K"},
        {L"&Scannen\tF5", L"&Scannen\tF5"},
        {L"Zurück\tstrg + umschalt + Z", L"Zurück\tCtrl+Shift+Z"},
        {L"Vergrößern\tstrg + +", L"Vergrößern\tCtrl++"},
        {L"&Neu", L"&Neu"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolkitMenuText(c.written), CString(c.toolkit)) << ToUTF8(c.written);

    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 6045, L"&Dokument zum Bearbeiten öffnen\tstrg + W");
    menu.AppendMenu(MF_STRING, 6014, L"&Dokumentenansicht");
    // The function is asked with an item's id and says whether that item is checked, here only
    // 6014.
    const std::unique_ptr<wxMenu> pShown = MakeWxMenu(menu, [](UINT nId) { return nId == 6014; });
    // GetAccel returns a new object that the caller has to delete, hence the unique_ptr. It is
    // null for an item without a shortcut.
    const std::unique_ptr<wxAcceleratorEntry> pKey(pShown->FindItem(6045)->GetAccel());
    ASSERT_NE(pKey, nullptr);
    EXPECT_EQ(pKey->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(pKey->GetKeyCode(), 'W');
    // Only the item its state checks is a check item.
    EXPECT_FALSE(pShown->FindItem(6045)->IsCheckable());
    EXPECT_TRUE(pShown->FindItem(6014)->IsCheckable());
}

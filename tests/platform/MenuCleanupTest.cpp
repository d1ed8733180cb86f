// Context menus tidied after items were taken out of them.
#include "platform/MenuCleanup.h"

#include "platform/Menu.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace
{
// Items written as a text: a name, "-" for a separator, "[...]" for a submenu.
void Fill(CMenu& menu, const std::wstring& items, size_t& pos)
{
    // Numbering restarts in each nested call, so ids can repeat between a menu and its submenus.
    // That does no harm here, because Describe goes by position.
    UINT id = 100;
    while (pos < items.size())
    {
        const wchar_t ch = items[pos++];
        if (ch == L' ')
            continue;
        // Ends the nested call for a submenu. As pos is shared by reference, the caller goes on
        // right behind the bracket.
        if (ch == L']')
            return;
        if (ch == L'-')
            menu.AppendMenu(MF_SEPARATOR);
        else if (ch == L'[')
        {
            // The submenu is filled while it is still a menu of its own, and then handed to its
            // parent.
            CMenu sub;
            sub.CreatePopupMenu();
            Fill(sub, items, pos);
            menu.AppendMenu(sub, L"Sub");
        }
        else
            menu.AppendMenu(MF_STRING, id++, std::wstring(1, ch).c_str());
    }
}

std::wstring Describe(CMenu& menu)
{
    std::wstring text;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        if (!text.empty())
            text += L' ';
        // Submenus are asked for first, since their item carries the text "Sub" and would
        // otherwise be written as a name.
        if (CMenu* pSub = menu.GetSubMenu(i))
        {
            text += L"[" + Describe(*pSub) + L"]";
            continue;
        }
        CString item;
        menu.GetMenuString(static_cast<UINT>(i), item, MF_BYPOSITION);
        text += item.IsEmpty() ? L"-" : item.GetString();
    }
    return text;
}
} // namespace

TEST(MenuCleanupTest, SeparatorsAndEmptySubmenusGo)
{
    struct Case
    {
        const wchar_t* before;
        const wchar_t* after;
    };
    // In "A - [ - ] - B" the submenu becomes empty once its separator goes, and its removal brings
    // two separators together, of which one stays. The inside therefore has to be tidied before
    // the outside.
    const Case cases[] = {
        {L"A - - B -", L"A - B"},     {L"- A B", L"A B"},       {L"- - -", L""},
        {L"A [ - - ] B", L"A B"},     {L"A [ ] - B", L"A - B"}, {L"A - [ - C - ] - B", L"A - [C] - B"},
        {L"A - [ - ] - B", L"A - B"}, {L"A B", L"A B"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "menu " << std::string(c.before, c.before + std::wcslen(c.before)));
        CMenu menu;
        menu.CreatePopupMenu();
        size_t pos = 0;
        Fill(menu, c.before, pos);
        RemoveEmptyMenuItems(&menu);
        EXPECT_EQ(Describe(menu), std::wstring(c.after));
    }
}

TEST(MenuCleanupTest, MissingMenuIsLeftAlone)
{
    RemoveEmptyMenuItems(nullptr);
    CMenu empty;
    RemoveEmptyMenuItems(&empty);
    // A menu that was not created reports -1 items, and the call must not create it.
    EXPECT_EQ(empty.GetMenuItemCount(), -1);
}

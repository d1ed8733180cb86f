// The calendar's context menus and tooltip texts in German and English.
#include "CalendarTestSupport.h"

#include "calendar/CalendarContextMenus.h"
#include "calendar/CalendarInputTables.h"
#include "calendar/CalendarToolTipTexts.h"
#include "platform/Menu.h"

namespace
{
// A string table with three English texts. The tests below also expect English for texts that are
// not in it, such as those for hiding a project, so those do not come from this table.
class CEnglishTable : public IStringTable
{
public:
    // For any other id the text stays untouched and FALSE tells the caller that the table has
    // none.
    BOOL Lookup(UINT id, CString& text) const override
    {
        if (id == 19077)
            text = L"Date format";
        else if (id == 19536)
            text = L"&Context menu";
        else if (id == 19537)
            text = L"Go to...";
        else
            return FALSE;
        return TRUE;
    }
};

// Reads the items in order so that a test can compare a whole menu at once. A separator has the id
// 0 and appears as a dash, which lets the comparison check its place too.
std::vector<CString> MenuTexts(const CMenu& menu)
{
    std::vector<CString> texts;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString text;
        if (menu.GetMenuItemID(i) == 0)
            text = L"-";
        else
            menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        texts.push_back(text);
    }
    return texts;
}

// Reduces the items to their ids. A separator stays in the result as 0.
std::vector<UINT> ItemIds(const std::vector<CalendarDayMenuItem>& items)
{
    std::vector<UINT> ids;
    for (const CalendarDayMenuItem& item : items)
        ids.push_back(item.id);
    return ids;
}
} // namespace

// The popup is the first item of the holder, whose text is the popup's title. The holder has to
// stay in scope for as long as pMenu is used.
TEST_F(CalendarTest, AnEntryWithoutProjectShowsOnlyGoTo)
{
    CMenu holder;
    CMenu* pMenu = MakeEntryContextMenu(holder, L"");
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(MenuTexts(*pMenu), std::vector<CString>{L"Gehe zu..."});
    EXPECT_EQ(pMenu->GetMenuItemID(0), ID_KALENDER_GEHE_ZU);
    CString popupText;
    holder.GetMenuString(0, popupText, MF_BYPOSITION);
    EXPECT_EQ(popupText, CString(L"&Kontextmenü"));
}

TEST_F(CalendarTest, AnEntryWithProjectGetsTheTwoProjectItemsQuoted)
{
    CMenu holder;
    CMenu* pMenu = MakeEntryContextMenu(holder, L"A");
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(MenuTexts(*pMenu), (std::vector<CString>{L"Gehe zu...", L"-", L"Nur Projekt \"A\" anzeigen",
                                                       L"Projekt \"A\" ausblenden"}));
    // The separator takes index 1, so the project commands are at 2 and 3.
    EXPECT_EQ(pMenu->GetMenuItemID(2), CalendarCommandOnlyContextProject);
    EXPECT_EQ(pMenu->GetMenuItemID(3), CalendarCommandHideContextProject);

    // The table applies from here to the end of the scope. A second holder is needed because the
    // first menu was already built with German texts.
    ScopedStringTable english(std::make_shared<CEnglishTable>());
    CMenu englishHolder;
    EXPECT_EQ(MenuTexts(*MakeEntryContextMenu(englishHolder, L"A")),
              (std::vector<CString>{L"Go to...", L"-", L"Only project \"A\"", L"Hide project \"A\""}));
}

// The day view does not offer to open the day it already shows. Only the list adds the two
// commands for its own display, set off by a separator with the id 0.
TEST_F(CalendarTest, TheDayMenuPerMode)
{
    EXPECT_EQ(ItemIds(DayContextMenuItems(CalendarDayMode, false)),
              std::vector<UINT>{ID_KALENDER_DATUM_UEBERNEHMEN});
    EXPECT_EQ(ItemIds(DayContextMenuItems(CalendarMonthMode, false)),
              (std::vector<UINT>{ID_KALENDER_TAGESANSICHT, ID_KALENDER_DATUM_UEBERNEHMEN}));
    const std::vector<CalendarDayMenuItem> list = DayContextMenuItems(CalendarListMode, true);
    EXPECT_EQ(ItemIds(list), (std::vector<UINT>{ID_KALENDER_TAGESANSICHT, ID_KALENDER_DATUM_UEBERNEHMEN, 0,
                                                CalendarCommandToggleCompact, CalendarCommandProjectMenu}));
    EXPECT_EQ(list[0].text, CString(L"Tagesansicht öffnen"));
    EXPECT_TRUE(list[3].checkable);
    // The flag passed in is the current state of the compact list and shows as the check mark at
    // index 3, since the separator is index 2.
    EXPECT_TRUE(list[3].checked);
    EXPECT_FALSE(DayContextMenuItems(CalendarListMode, false)[3].checked);
    ScopedStringTable english(std::make_shared<CEnglishTable>());
    EXPECT_EQ(DayContextMenuItems(CalendarListMode, false)[4].text, CString(L"Show/hide projects..."));
}

// A tip has one line per filled field, so line breaks and tabs inside a field become a single
// space and cannot split it.
TEST_F(CalendarTest, TheEntryTipListsDateTimeTextsProjectAndPath)
{
    CCalendarEntry entry;
    entry.date = Day(2026, 6, 15);
    entry.timeText = L"09:30";
    entry.minuteOfDay = 570;
    entry.displayName = L"Brief\r\nan Amt";
    entry.text = L"Antwort\tfällig";
    entry.pathText = L"(Kunde) Bau: Angebot";
    // Has to run after pathText is set, because the tip's project line is made from the parts it
    // derives: Bau as the project, with Kunde in brackets after it.
    entry.DeriveProjectParts();
    EXPECT_EQ(EntryToolTipText(entry), CString(L"15.06.2026  09:30\r\nBrief an Amt\r\nAntwort "
                                               L"fällig\r\nProjekt: Bau  (Kunde)\r\n(Kunde) Bau: Angebot"));

    // This timeText is a word and minuteOfDay was not set, so the date stands alone. Fields left
    // empty add no blank lines.
    CCalendarEntry plain;
    plain.date = Day(2026, 6, 15);
    plain.timeText = L"Eingang";
    plain.text = L"Rechnung";
    EXPECT_EQ(EntryToolTipText(plain), CString(L"15.06.2026\r\nRechnung"));
}

TEST_F(CalendarTest, HeaderButtonTipsAndWhichRegionsHaveTools)
{
    EXPECT_EQ(HeaderButtonToolTipText(CalendarHitMore), CString(L"Kompakte Liste und Projektauswahl"));
    EXPECT_TRUE(HeaderButtonToolTipText(CalendarHitToday).IsEmpty());
    {
        // The block ends the English table before the remaining checks.
        ScopedStringTable english(std::make_shared<CEnglishTable>());
        EXPECT_EQ(HeaderButtonToolTipText(CalendarHitCompact),
                  CString(L"Compact list: one line per entry, easier to scan longer periods"));
    }
    // These kinds have a tip whether or not the day is a holiday, while the next group has none
    // even on a holiday. Only the day and its number depend on the flag.
    for (const int kind : {4, 8, 9, 10})
        EXPECT_TRUE(RegionHasToolTip(kind, false)) << kind;
    for (const int kind : {0, 1, 2, 3, 7})
        EXPECT_FALSE(RegionHasToolTip(kind, true)) << kind;
    for (const int kind : {CalendarHitDay, CalendarHitDayNumber})
    {
        EXPECT_TRUE(RegionHasToolTip(kind, true)) << kind;
        EXPECT_FALSE(RegionHasToolTip(kind, false)) << kind << ": a day without a holiday gets no tip";
    }
}

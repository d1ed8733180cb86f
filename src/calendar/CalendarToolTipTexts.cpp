/*
 * Builds the tooltip strings and decides which kinds of region get a tooltip. Each optional part
 * of an entry's text brings its own CR LF in front, so a missing one leaves no blank line.
 */
#include "calendar/CalendarToolTipTexts.h"

#include "calendar/CalendarDates.h"
#include "calendar/CalendarInputTables.h"
#include "foundation/system/dates/DateTexts.h"

CString EntryToolTipText(const CCalendarEntry& entry)
{
    CString text = FormatDate(entry.date);
    // A negative minute means no time is shown; 0 is midnight and still shows one.
    if (entry.minuteOfDay >= 0)
        text += L"  " + entry.timeText;
    // Without a display name the text moves up to be the title, and the condition below keeps it
    // from appearing twice.
    const CString title = entry.displayName.IsEmpty() ? entry.text : entry.displayName;
    text += L"\r\n" + SingleLine(title);
    if (!entry.displayName.IsEmpty() && !entry.text.IsEmpty())
        text += L"\r\n" + SingleLine(entry.text);
    // The group appears only together with a project.
    if (!entry.project.IsEmpty())
    {
        text += L"\r\n" + LangText(L"Projekt: ", L"Project: ") + entry.project;
        if (!entry.group.IsEmpty())
            text += L"  (" + entry.group + L")";
    }
    if (!entry.pathText.IsEmpty())
        text += L"\r\n" + SingleLine(entry.pathText);
    return text;
}

CString HeaderButtonToolTipText(int kind)
{
    switch (kind)
    {
    case CalendarHitProjects:
        return LangText(L"Projekte ein- und ausblenden; die Farbe zeigt die Zugehörigkeit",
                        L"Show or hide projects; the colour shows which project an entry belongs to");
    case CalendarHitCompact:
        return LangText(L"Kompakte Liste: eine Zeile je Eintrag, überschaubar für größere Zeiträume",
                        L"Compact list: one line per entry, easier to scan longer periods");
    case CalendarHitMore:
        return LangText(L"Kompakte Liste und Projektauswahl", L"Compact list and project selection");
    default:
        return CString();
    }
}

// A header button listed here also needs its text in HeaderButtonToolTipText, which returns an
// empty string for kinds it does not know.
bool RegionHasToolTip(int kind, bool dayHasHoliday)
{
    switch (kind)
    {
    case CalendarHitEntry:
    case CalendarHitProjects:
    case CalendarHitCompact:
    case CalendarHitMore:
        return true;
    case CalendarHitDay:
    case CalendarHitDayNumber:
        return dayHasHoliday;
    default:
        return false;
    }
}

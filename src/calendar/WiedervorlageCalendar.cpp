// The follow-up's answer to the calendar walk: an open one on its due date, or on today
// once it is due; a done one on its done date.

#include "calendar/Wiedervorlage.h"

#include "documents/CalendarEntrySink.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ClockDate.h"
#include "platform/OleDateTimeSpan.h"

namespace
{
constexpr UINT WiedervorlageTextId = 12553;
constexpr UINT ErledigtTextId = 12554;
constexpr UINT DaysOverdueTextId = 12555;
constexpr UINT OneDayOverdueTextId = 12556;
constexpr UINT DueTodayTextId = 19529;
} // namespace

int CWiedervorlage::AddToCalendar(CSpider* /*pVisitor*/, int& handled)
{
    if (m_erledigt)
        ::AddCalendarEntry(m_Datum_erledigt, m_Zeit, LoadResString(ErledigtTextId), this, 1);
    else
    {
        const COleDateTime now = CurrentClockDate();
        if (m_Datum.GetStatus() == COleDateTime::valid && now.GetStatus() == COleDateTime::valid && now > m_Datum)
        {
            const int days = static_cast<int>((now - m_Datum).GetTotalDays() + HalfSecondInDays);
            CString text;
            if (days == 0)
                // Due today is no overdue text, so the entry is not marked overdue.
                text = LoadResString(DueTodayTextId);
            else if (days == 1)
                text = LoadResString(OneDayOverdueTextId);
            else
            {
                text = LoadResString(DaysOverdueTextId);
                CString number;
                number.Format(L"%d", days);
                text.Replace(L"%s", number);
            }
            ::AddCalendarEntry(now, m_Zeit, text, this, 0);
        }
        else
            ::AddCalendarEntry(m_Datum, m_Zeit, LoadResString(WiedervorlageTextId), this, 0);
    }
    handled = 1;
    return 1;
}

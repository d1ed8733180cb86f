// The calendar walk's answer of a document: its date, its date of receipt and its scan
// date, each as an entry of the calendar's day list.

#include "documents/CalendarEntrySink.h"
#include "documents/Dokumentendatei.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/XmlFields.h"
#include "options/Options.h"

namespace
{
constexpr UINT IDS_EINGANG = 12504;
constexpr int DocumentEntryKind = 1;

// Dates of the same state count as one day when they are not valid (two invalid dates
// too); valid ones when year, month and day agree.
bool SameDay(const COleDateTime& a, const COleDateTime& b)
{
    if (a.GetStatus() != b.GetStatus())
        return false;
    if (a.GetStatus() != COleDateTime::valid)
        return true;
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}
} // namespace

int CDokumentendatei::AddCalendarEntries(CSpider& /*visitor*/, int& next)
{
    next = 1;
    if (IsFollowPage())
        return 1;
    if (m_Datumsangabe != 0)
        AddCalendarEntry(m_Datum, RareTextOf(&DokumentendateiRareParts::Zeit), m_Bezeichnung, this,
                         DocumentEntryKind);
    if (g_Options.GetEingangsdatum_im_Kalender_anzeigen() && m_Eingangsdatumsangabe != 0 &&
        !(m_Datumsangabe != 0 && SameDay(m_Datum, m_Eingangsdatum)))
        AddCalendarEntry(m_Eingangsdatum, LoadResString(IDS_EINGANG), m_Bezeichnung, this, DocumentEntryKind);
    if (g_Options.GetScandatum_im_Kalender_anzeigen())
    {
        if (m_Scandatum.GetStatus() == COleDateTime::null)
            SetScandatumFromFile();
        else
            FillMissingScanDate();
        if (!(m_Datumsangabe != 0 && !DateValuesDiffer(m_Datum, m_Scandatum)))
            AddCalendarEntry(m_Scandatum, CString(), m_Bezeichnung, this, DocumentEntryKind);
    }
    return 1;
}

/*
 * Passes calendar dates on to one program-wide sink, held in a function-local static so that it
 * exists at first use, whatever the start-up order.
 */
#include "documents/CalendarEntrySink.h"

namespace
{
CalendarEntrySink& InstalledSink()
{
    static CalendarEntrySink sink;
    return sink;
}
} // namespace

void SetCalendarEntrySink(CalendarEntrySink sink)
{
    InstalledSink() = std::move(sink);
}

void AddCalendarEntry(const COleDateTime& date, const CString& time, const CString& text, CTreeEntry* pRecord,
                      int kind)
{
    if (InstalledSink())
        InstalledSink()(date, time, text, pRecord, kind);
}

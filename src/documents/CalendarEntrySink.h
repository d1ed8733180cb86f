#pragma once
// Where documents and follow-ups hand their dates while they answer the calendar walk.
// The calendar pane installs its model's add step while it exists; with none installed
// nothing is added.

#include "platform/OleDateTime.h"
#include "platform/CString.h"

#include <functional>

class CTreeEntry;

using CalendarEntrySink =
    std::function<void(const COleDateTime& date, const CString& time, const CString& text, CTreeEntry* pRecord,
                       int kind)>;

// An empty sink removes the installed one.
void SetCalendarEntrySink(CalendarEntrySink sink);

void AddCalendarEntry(const COleDateTime& date, const CString& time, const CString& text, CTreeEntry* pRecord,
                      int kind);

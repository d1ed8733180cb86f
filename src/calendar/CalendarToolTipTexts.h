#pragma once
// The tooltip texts of the calendar view: an entry's date, time, texts, project and
// path, one per line; the header buttons' hints; a day's holiday names.

#include "calendar/CalendarModel.h"
#include "platform/CString.h"

// Lines joined by CR LF; the date as the user locale writes it.
CString EntryToolTipText(const CCalendarEntry& entry);
// The Projects, Compact and "..." buttons; empty for other kinds.
CString HeaderButtonToolTipText(int kind);
// Only regions of these kinds get a tool; a day and its number only when the day has a
// holiday, which the tip names: a narrow month has no room for the name in the cell.
bool RegionHasToolTip(int kind, bool dayHasHoliday);

/*
 * Registers the calendar's classes first and then the follow-up's dialog as a tree form.
 */
#include "calendar/ui/CalendarFormsRegistration.h"

#include "calendar/CalendarClassRegistration.h"
#include "calendar/ui/Wiedervorlage_Dialog.h"
#include "model/ui/TreeFormFactory.h"

void RegisterCalendar()
{
    EnsureCalendarClassesRegistered();
    RegisterTreeForm<CWiedervorlage_Dialog>(L"CWiedervorlage_Dialog");
}

#include "calendar/ui/CalendarViewInput.h"

// A view that only shows: no input is bound.
void BindCalendarViewInput(CKalenderAnsicht&)
{
}

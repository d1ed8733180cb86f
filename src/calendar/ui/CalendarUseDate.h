#pragma once
// "Datum übernehmen": the calendar writes a day into the date field that had the focus
// last, as the user locale writes a date, through the field's own setter so that its
// form takes the text as if it had been typed.

#include "platform/OleDateTime.h"

// Nothing without such a field or when it is gone.
void UseDate(const COleDateTime& date);

#pragma once
// The calendar's entry in the program's one registration list: the follow-up class with
// its menu and readers, and the follow-up's form.

void RegisterCalendar();

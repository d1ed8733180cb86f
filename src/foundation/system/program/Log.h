#pragma once
// The diagnostic log: one text file per day with one line per event, written only when
// the program was started with the option "LOG". The day files lie in "orva/" below the
// user's application-data folder; each line starts with the time of day.

#include "platform/CString.h"

// Set once at start-up from the option "LOG".
extern BOOL LogEnabled;

// One line for the text when logging is on, else nothing at all. Line breaks and tabs
// are written as "\r", "\n" and "\t", so a line never spans two. A folder or file that
// cannot be written drops the line; the caller never fails by it.
void WriteLog(const CString& text);

// Deletes "log.txt" in the program's folder; every failure is swallowed.
void DeleteProgramLogFile();

#pragma once
// The desktop's default printer, as the print system names it ("lpstat -d"); empty
// when there is none or no print system answers. Asked once at start and at the end.

#include "platform/CString.h"

// The name from the first line that "lpstat -d" writes; empty for "no system default
// destination" or any other line.
CString ParseDefaultPrinterLine(const CString& line);
CString FindDefaultPrinter();

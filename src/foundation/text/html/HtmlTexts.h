#pragma once
// Plain text to HTML and back, for the folders' overview pages and the reports.

#include "platform/CString.h"

// The text as HTML: markup characters escaped, line breaks as "<BR>", German letters
// as named entities.
CString StrToHtml(CString text);
// The text with every tag removed; entities stay as they are.
CString HTMLToPlainTxt(CString text);

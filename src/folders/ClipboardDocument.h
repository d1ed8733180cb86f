#pragma once
// The HTML page and the file title of a document made from clipboard text.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

// The text in a fixed page in "Courier New": line ends made CR LF, then markup
// escaped, line breaks as "<BR>" and German letters as entities.
CString TextToHtmlPage(const CString& text);
// Year, month, day, hour, minute and second run together ("20261217102105"); every
// part of an invalid date is -1.
CString TimestampTitle(const COleDateTime& moment);
// The page in ISO 8859-1, as it declares; a character beyond U+00FF as a numeric
// entity. FALSE when the file could not be written.
BOOL WriteLatin1Page(const CString& path, const CString& page);

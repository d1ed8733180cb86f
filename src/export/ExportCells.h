#pragma once
// The texts of the cells that export fields write, apart from the writing itself. A cell
// in quotes keeps every character, separators included, and doubles each double quote
// inside, so that a reader of quoted text (StringToStringArray) gets the value back. A
// cell without quotes cannot hold the separator: it becomes a blank, and under the
// separator "," every comma becomes a full stop, as in "1,5" -> "1.5".

#include "platform/CString.h"

// A row value on one line: every CR removed, every LF written as backslash, "n", blank.
CString FlattenLineBreaks(const CString& value);

// The first limit UTF-16 code units of the value; nothing for a limit of 0 or less. A
// character beyond U+FFFF that does not fit whole is left out, never cut in half.
CString CutToUtf16Units(const CString& value, int limit);

// The text between two double quotes, each double quote in it doubled.
CString QuotedCellText(const CString& text);

// The value with the separator replaced as the file without quotes needs it; an empty
// separator changes nothing.
CString UnquotedCellText(const CString& value, const CString& separator);

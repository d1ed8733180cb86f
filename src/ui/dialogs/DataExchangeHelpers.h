#pragma once
// Exchange helpers for values the framework does not read the way the program wants:
// dates typed in short forms, times typed without a colon, decimals typed with "." or
// ",", a date with its time, and a text that must not overwrite what the user typed.
// Each does nothing when the dialog has no control with the id.

#include "platform/CString.h"
#include "platform/OleDateTime.h"
#include "platform/wx/DataExchange.h"

// Saving an empty text makes the date invalid and keeps its stored day number; other
// texts are read as typed date entries. Loading shows a valid date in the user
// locale's short form, anything else as the empty text.
void DDX_DateText(CDataExchange* pDX, int nIDC, COleDateTime& value);
// A time of hours and minutes, "HH:MM"; typed "9", "930" or "1430" become "09:00",
// "09:30" and "14:30". A text that is no time gives "Invalid DateTime".
void DDX_TimeText(CDataExchange* pDX, int nIDC, CString& value);
// A time typed without a colon put into the form "HH:MM" (see DDX_TimeText).
CString NormalizeTimeText(const CString& text);
// Saving takes "." and "," alike, the first one as the thousands separator when both
// appear, and an empty text as 0; loading shows two decimals with the user locale's
// separator.
void DDX_Decimal(CDataExchange* pDX, int nIDC, double& value);
// A date with its time, always in control 1006 whatever id is given; an empty text is
// an invalid date.
void DDX_DateRangeText(CDataExchange* pDX, int nIDC, COleDateTime& value);
// Loading leaves a control that shows a text already as it is; saving takes the text.
void DDX_TextIfEmpty(CDataExchange* pDX, int nIDC, CString& value);
// As DDX_TextIfEmpty, but a control that still shows the text the last exchange left in
// it takes the new value too: a value changed elsewhere while the form shows it (a file
// name given by a rename) reaches a control nobody typed into, so the next saving never
// writes the old text back; a text typed since stays. The remembered text is the
// caller's, one per control.
void DDX_TextUnlessTyped(CDataExchange* pDX, int nIDC, CString& value, CString& lastExchanged);

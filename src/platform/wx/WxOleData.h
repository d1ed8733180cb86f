#pragma once
// Data sources as wx data objects: one custom data object per clipboard format, under
// the format's registered name, and the ANSI text format (CF_TEXT, up to its first zero)
// as the desktop's plain text. The clipboard uses them, and so can drag and drop.

#include "platform/OleDataSource.h"

#include <wx/dataobj.h>

// The format of the registered name; FALSE for a number that has no name.
bool WxFormatOf(CLIPFORMAT format, wxDataFormat& wxFormat);
// A new data object, owned by the caller, with a copy of every named format's bytes;
// null when the source holds neither a named format nor ANSI text.
wxDataObject* MakeWxDataObject(const COleDataSource& source);

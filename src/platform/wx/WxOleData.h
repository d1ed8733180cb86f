#pragma once
// Data sources as wx data objects: one custom data object per clipboard format, under
// the format's registered name. The clipboard uses them, and so can drag and drop.

#include "platform/OleDataSource.h"

#include <wx/dataobj.h>

// The format of the registered name; FALSE for a number that has no name.
bool WxFormatOf(CLIPFORMAT format, wxDataFormat& wxFormat);
// A new data object, owned by the caller, with a copy of every named format's bytes;
// null when the source holds no named format.
wxDataObject* MakeWxDataObject(const COleDataSource& source);

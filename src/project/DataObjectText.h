#pragma once
// The text a record reader takes from a data object: its own registered format
// (UTF-16), else the clipboard's Unicode text, else its 8-bit text in the ANSI code
// page, so that XML copied from an editor pastes as well.

#include "platform/CString.h"
#include "platform/OleDataSource.h"

class COleDataObject;

// FALSE when none of the three formats is offered.
BOOL ReadDataObjectText(COleDataObject* pDataObject, CLIPFORMAT ownFormat, CString& text);

#pragma once
// The text a record reader takes from a data object: its own registered format
// (UTF-16), else the clipboard's Unicode text, else its 8-bit text in the ANSI code
// page, so that XML copied from an editor pastes as well.

#include "platform/CString.h"
#include "platform/OleDataSource.h"

#include <vector>

class COleDataObject;

// FALSE when none of the three formats is offered.
BOOL ReadDataObjectText(COleDataObject* pDataObject, CLIPFORMAT ownFormat, CString& text);
// UTF-16LE bytes up to the first zero unit, which ends the text on the clipboard.
CString Utf16DataText(const std::vector<BYTE>& bytes);

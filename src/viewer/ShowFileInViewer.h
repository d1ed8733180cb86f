#pragma once
// How every part of the program shows a file: through the main window's viewer pane,
// with the record the file belongs to (may be null). Nothing happens while there is no pane.

#include "platform/CString.h"

class CObject;

void ShowFileInViewer(const CString& path, CObject* pEntry);

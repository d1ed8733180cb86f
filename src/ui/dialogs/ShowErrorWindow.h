#pragma once
// Shows a failure together with the moment it happened, in place of a message box.

#include "platform/CString.h"

// With a message the window shows it under the title and closes itself after five
// seconds; with an empty message it shows the title as its text and stays open until
// the user closes it. 1 once the window was shown, 0 when it could not be made.
int ShowErrorWindow(const CString& message, const CString& title);

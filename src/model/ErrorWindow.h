#pragma once
// The error window as records and controls reach it: a failure shown together with the
// moment it happened, in place of a message box. The window side installs the window at
// start-up, so this library links no window code.

#include "platform/CString.h"

#include <functional>

// With a message the window shows it under the title and closes itself after five
// seconds; with an empty message it shows the title as its text and stays open until
// the user closes it. 1 once the window was shown, 0 when it could not be made. While
// none is installed the text goes to a message box under the title and the answer is 0.
int ShowErrorWindow(const CString& message, const CString& title);

using ErrorWindowShower = std::function<int(const CString& message, const CString& title)>;
// An empty shower takes the window away again.
void SetErrorWindowShower(ErrorWindowShower shower);

#pragma once
// The main window's info line, reached from the core through one settable function:
// the main window installs it; while none is set, texts are shown nowhere.

#include "platform/CString.h"

#include <functional>

using InfoTextSetter = std::function<void(const CString& text)>;

// An empty setter removes it.
void SetInfoTextSetter(InfoTextSetter setter);
void ShowInfoText(const CString& text);

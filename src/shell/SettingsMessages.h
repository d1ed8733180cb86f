#pragma once
// The settings store's failure texts that name a file, and how a failure reaches the
// caller's optional message text.

#include "platform/CString.h"

// The pattern holds one "%s" for the path.
CString ConfigFileMessage(const wchar_t* pattern, const CString& path);

constexpr const wchar_t* CannotWriteConfigFile = L"Konfigurationsdatei '%s' konnte nicht geschrieben werden.";

// Puts the text into the message, when there is one, and answers false.
bool FailWith(CString* message, const CString& text);

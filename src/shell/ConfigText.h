#pragma once
// Names and texts between the settings file (UTF-8) and the profile (wide text).

#include "platform/CString.h"

#include <string>

// The text up to its first zero byte; read as UTF-8 when it is valid UTF-8, else
// every byte as its Windows-1252 character, so that files from older editors keep
// their umlauts.
CString WideFromConfigText(const std::string& bytes);
std::string ConfigTextFromWide(const CString& text);

#pragma once
// Bytes from outside whose encoding nobody states (child output, older text files):
// strict UTF-8 when they are UTF-8, else Windows-1252, so older texts keep their umlauts.

#include "platform/CString.h"

#include <string>

CString DecodeUtf8OrWindows1252(const std::string& bytes);

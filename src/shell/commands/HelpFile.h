#pragma once
// The help command's file: the help file of the options, else the file of that name in
// "Dokumentation/html" beside it; and the message when neither exists.

#include "platform/CString.h"

// The path to open; empty when neither file exists.
CString ResolveHelpFile(const CString& helpFilePath);
// String 1572 naming only the file's name and extension.
CString MissingHelpFileText(const CString& helpFilePath);

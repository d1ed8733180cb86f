#pragma once
// The help command's file: the help file of the options, else the file of that name in
// "Dokumentation/html" beside it; without either, the help address of the form that was
// activated last, for the browser; and the message when there is nothing to open.

#include "platform/CString.h"

// The path to open; empty when neither file exists.
CString ResolveHelpFile(const CString& helpFilePath);
// The help file found, else the help address (SetHelpTopic); empty when there is neither.
CString HelpAddressToOpen(const CString& helpFilePath, const CString& helpAddress);
// String 1572 naming only the file's name and extension.
CString MissingHelpFileText(const CString& helpFilePath);

#pragma once
// The settings file commands without their prompts: the path rule, the export of the
// options with the tree width, and the imports of a chosen file, of the standard file
// and of the standard window settings. Each answers whether it worked and, when not,
// the message to show (the store's text, else the command's own).

#include "platform/CString.h"

// ".json" appended when the file name has no extension.
CString WithJsonExtension(const CString& path);

// The options and the tree width written to the profile, then the profile to the file.
bool SaveSettingsToFile(const CString& path, int nProjectTreeWidth, CString& message);
// All three groups from the file, pane keys cleared; then the options are read again.
bool LoadSettingsFromFile(const CString& path, CString& message);
// Every group from the standard file; then the options are read again.
bool ResetToStandardSettings(CString& message);
// Only the panes and the main window from the standard file; the options stay.
bool ResetWindowSettings(CString& message);

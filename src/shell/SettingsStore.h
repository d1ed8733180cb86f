#pragma once
// The settings store: three groups of the application key mirrored to and from one
// JSON settings file, "panels" ("Settings" and its direct sub-keys), "main_window"
// ("Settings\WindowPlacement" and "MainFrame") and "parameter" ("COptions"); and the
// standard file "std_config.json" that fills what a profile lacks at start-up.
// Every operation answers whether it worked; a failure puts its reason into the
// message text when one is passed.

#include "platform/ProfileStore.h"

// Reads the whole file and checks every requested group before anything is stored;
// then the pane keys are cleared (when asked) and the values written, and the profile
// is saved once. Any failure leaves the profile as it was, in memory and on disk.
bool ImportConfigToRegistry(const CString& path, const HKEY& appKey, bool bPanels, bool bMainWindow,
                            bool bParameter, bool bClearPanes, CString* message = nullptr);

// Writes the three groups to the file, replacing it whole; a failure leaves an old file
// as it was.
bool ExportRegistryToConfig(const CString& path, const HKEY& appKey, CString* message = nullptr);

// At start-up: imports from the standard file only the groups the profile lacks; with
// the options also the default directories. Logs a failure; false without an
// application or key.
bool EnsureStdConfigInRegistry();

// Re-imports every group from the standard file, clearing the pane keys first, and
// sets the default directories.
bool ResetToStdConfig(CString* message = nullptr);

// Creates the five default folders below the base folder (empty: "Orva" in the user's
// documents folder) and stores their paths in "COptions".
bool SetDefaultDirectories(const HKEY& appKey, const CString& baseFolder, CString* message = nullptr);

// The first "std_config.json" in the program's folder or up to three folders above it;
// when there is none, the path in the program's folder. The working directory is never
// searched, so a file wherever the program is started cannot set its options.
CString FindStdConfigFile();

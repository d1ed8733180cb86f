#pragma once
// The mode, resolution and source last used with each device, kept as a driver keeps
// them in "$XDG_CONFIG_HOME/orva/scan_dialog.ini". A device with nothing kept, or with
// values the file no longer holds whole, starts with its own values.

#include "platform/sane/SaneSession.h"

#include <string>

// The file the settings are kept in.
std::string ScanDialogSettingsPath();
SaneScanSettings LoadScanDialogSettings(const std::string& device, const SaneScanSettings& deviceValues);
void SaveScanDialogSettings(const std::string& device, const SaneScanSettings& settings);

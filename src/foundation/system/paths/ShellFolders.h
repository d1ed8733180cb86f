#pragma once
// The user's folders, as the desktop names them; the empty text when the home folder
// is unknown. No trailing "/".

#include "platform/CString.h"

// The XDG documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs in $XDG_CONFIG_HOME
// (default ~/.config), else ~/Documents.
CString GetPersonalFolderFromRegistry();
// $XDG_DATA_HOME, default ~/.local/share.
CString GetAppDataFolder();

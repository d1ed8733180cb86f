#pragma once
// Folders written by the installer may hold one of its two markers for the program's
// folder: " + pp + " (ten characters with the quotes and blanks) and "+TARGETDIR+"
// (thirteen). Every folder setting read from the profile goes through this.

#include "foundation/system/paths/Directory.h"

// Each occurrence of the first marker, then of the second, becomes the program's
// folder with its trailing "/".
CDirectory WithProgramFolder(CString folder);

#pragma once
// The one check that a file name read from a project file, an info file, XML or the
// clipboard stays inside the folder it belongs to, before the program writes, moves
// or deletes it.

#include "platform/CString.h"

// TRUE only when the name is relative, its lexical normal form (as BuildFilename makes
// it) lies below the folder, and no existing element of it below the folder is a
// symbolic link, which could lead anywhere.
BOOL IsInsideDirectory(CString folder, CString name);

#pragma once
// Names for temporary files.

#include "platform/CString.h"

// A free name in the program's private temporary folder: a random decimal number and
// the extension ("txt" and ".txt" alike). The file is not created; the empty text when
// there is no temporary folder.
CString MakeTempFileName(CString extension);

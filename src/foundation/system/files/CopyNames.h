#pragma once
// Helpers of the file operations: names for copies and the parts of folder paths.

#include "platform/CString.h"

// "Copy of " before the title; a title that begins with "Copy of " or "Copy (n) of "
// gets the next number instead: "Copy (1) of ", "Copy (2) of " and so on.
CString MakeCopyName(CString path);

// Whether the source is a folder and the target its own parent folder (compared
// without regard to case), so that a copy has nothing to do.
BOOL IsCopyIntoOwnParent(CString source, CString target);

// The name of the folder a listing pattern searches: "/a/b/*.*" gives "b".
CString GetLastFolderName(CString path);

// The path with a "/" at its end; the empty path stays empty.
CString EnsureTrailingBackslash(CString path);

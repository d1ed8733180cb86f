#pragma once
// Moving a file where a rename is not enough.

#include "platform/CString.h"

// Renames the file; when that fails, copies it and deletes the source. FALSE when the
// source is missing or the copy fails.
BOOL MoveOrCopyFile(CString source, CString target);

#pragma once
// What lies under a path.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

// Whether anything exists under the path, relative paths taken from the current folder.
BOOL PathExists(CString path);
// Whether a folder search for the path finds an entry; wildcards match, a folder
// counts, a link counts even when it leads nowhere, a path ending in "/" finds nothing.
BOOL FileExists(CString path);

// 0 nothing exists (the system reports a missing file or path), 1 a file, 2 a folder,
// -1 the path cannot be examined. A link counts as what it leads to.
int GetPathKind(CString path);

// TRUE for an existing file (not a folder) that can be opened for reading while others
// may read it too: a file held open exclusively by another CFile answers FALSE.
BOOL CanOpenFileForReading(CString path);

// The local last-write time; a null date when the file cannot be opened for reading.
COleDateTime GetFileModificationTime(CString path);

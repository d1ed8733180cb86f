#pragma once
// The shell file type of project files. The classes-root values are recorded in the
// profile at every start; for the desktop, a per-user desktop entry and a MIME type for
// "*.orp" go under $XDG_DATA_HOME, each written (temporary file, then rename) only when
// its content differs, and only then is the desktop told that the program opens the
// type. Every failure is ignored: a start never fails by it.

#include "platform/CString.h"

// "applications/orva.desktop" and "mime/packages/orva-orp.xml" below the data folder.
CString ShellDesktopEntryPath(const CString& dataFolder);
CString ShellMimeTypePath(const CString& dataFolder);
CString ShellDesktopEntryText(const CString& programPath);
CString ShellMimeTypeText();

// The program file is the running one. Answers whether a file was written.
bool RegisterShellFileType(const CString& programPath);

#pragma once
// The file names of new documents in a folder: the extension of a scanned page by the
// options, and a path made unique with a three-digit counter.

#include "platform/CString.h"

class CGetNextFilename;

// The visitor's mode is the page's bits per pixel, its flag the greyscale flag.
// "Speichern_als" counts from -1, the greyscale and colour options from 0.
CString ChooseScanExtension(CGetNextFilename& visitor);
// drive + folder + title + extension when free; else title gets "002", "003" ...
// appended until the path names no file.
CString MakeUniqueFilePath(CString& title, const CString& drive, const CString& folder, const CString& extension);

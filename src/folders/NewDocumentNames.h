#pragma once
// The file names of new documents in a folder: the extension of a scanned page by the
// options, and a path made unique with a three-digit counter. A name counts as taken in
// any case of letters (IsFileNameTaken).

#include "platform/CString.h"

class CGetNextFilename;

// The visitor's mode is the page's bits per pixel, its flag the greyscale flag; the
// extension is the one the page is written with (ScanPageExtension).
CString ChooseScanExtension(CGetNextFilename& visitor);
// drive + folder + title + extension when free; else title gets "002", "003" ...
// appended until the path's name is not taken.
CString MakeUniqueFilePath(CString& title, const CString& drive, const CString& folder, const CString& extension);

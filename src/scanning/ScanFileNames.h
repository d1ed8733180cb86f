#pragma once
// The names and formats of scanned pages. Pages in the scan input directory are named
// "B", six digits and the extension of the format written ("B000001.jpg"); the number is
// the lowest free one, searched from 1 every time so gaps are filled again. A number is
// taken when a file of that name exists in any case of letters, because pages written as
// ".tif" must not overwrite older ".TIF" ones.

#include "platform/CString.h"
#include "project/DirectoryFiles.h"
#include "shell/ScanPageFormats.h"

// The option value and kind a re-scan takes from its target's extension; false for an
// extension that scanning never writes.
bool RescanFormatOf(const CString& extension, int bitsPerPixel, int& value, bool& blackAndWhite);

// The path with the number that ends its title raised by one, keeping at least its digits
// ("Bild0009.jpg" gives "Bild0010.jpg"); a title that ends in no number gets "002".
CString NextNumberedPath(const CString& path);

// The full path of the first free "B" name in the folder with the extension (any case;
// the name gets it in lower case), or the empty text when every number is taken.
CString NextFreeScanFileName(const CString& folder, const CString& extension);
// The highest number tried, 999999 unless a test sets a smaller one.
void SetLastScanFileNumber(int number);

#pragma once
// The names and formats of scanned pages. Pages in the scan input directory are named
// "B", six digits and the extension of the format written ("B000001.jpg"); the number is
// the lowest free one, searched from 1 every time so gaps are filled again. A number is
// taken when a file of that name exists in any case of letters, because pages written as
// ".tif" must not overwrite older ".TIF" ones.

#include "platform/CString.h"

#include <set>

// How a page is written; the PDF kinds go through a temporary image of the other kind.
enum class ScanPageFormat
{
    Tiff,
    Jpeg,
    Png,
    PdfFromTiff,
    PdfFromJpeg,
};

// The kind of page: black and white only at exactly 1 bit per pixel, for the format and
// the name alike (2-bit pages are grayscale or colour).
bool IsBlackAndWhitePage(int bitsPerPixel);
// Grayscale needs 2 to 8 bits per pixel and a gray palette.
bool IsGrayscalePage(int bitsPerPixel, bool grayPalette);

// The format of an option value: black and white 1 PDF, any other TIFF; grayscale and
// colour 0 JPEG, 1 TIFF, 2 PDF, any other PNG.
ScanPageFormat WrittenScanFormat(int value, bool blackAndWhite);
// The option value and kind a re-scan takes from its target's extension; false for an
// extension that scanning never writes.
bool RescanFormatOf(const CString& extension, int bitsPerPixel, int& value, bool& blackAndWhite);
// "tif", "jpg", "png" or "pdf".
CString ScanFormatFileExtension(ScanPageFormat format);
// The search extension of a grayscale or colour option value: ".JPG", ".TIF", ".PDF",
// ".PNG", as the value is written.
CString ScanFormatExtension(int value);

// The full path of the first free "B" name in the folder with the extension (any case;
// the name gets it in lower case), or the empty text when every number is taken.
CString NextFreeScanFileName(const CString& folder, const CString& extension);
// The names in the folder in lower case, to test names in any case; empty when the
// folder cannot be read.
std::set<CString> LowerCaseNamesIn(const CString& folder);
// The highest number tried, 999999 unless a test sets a smaller one.
void SetLastScanFileNumber(int number);

#pragma once
// The one rule for the file format of a scanned page, shared by the scan intake that
// writes the page and by the archives and folders that name it beforehand: the page's
// kind picks the option, the option's value the format, and the format the extension,
// in lower case as the page file is written. A page is recorded under the name it is
// written with only when both sides ask this rule.

#include "platform/CString.h"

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
// "tif", "jpg", "png" or "pdf".
CString ScanFormatFileExtension(ScanPageFormat format);

// The option value a new page of the kind is written by: "Speichern_als" for black and
// white, else "Graustufen_Speichern_als" or "Farbe_Speichern_als".
int ScanOptionValue(int bitsPerPixel, bool grayscale);
// The extension, with its dot, that a new page of the kind is written with (".jpg").
CString ScanPageExtension(int bitsPerPixel, bool grayscale);

/*
 * Turns a page's colour depth and kind into an option value, that into a format, and the format
 * into an extension. ScanPageExtension runs the whole chain: 8 bits in grayscale with option value
 * 2 gives PdfFromJpeg and so ".pdf".
 */
#include "shell/ScanPageFormats.h"

#include "options/Options.h"

bool IsBlackAndWhitePage(int bitsPerPixel)
{
    return bitsPerPixel == 1;
}

bool IsGrayscalePage(int bitsPerPixel, bool grayPalette)
{
    return bitsPerPixel >= 2 && bitsPerPixel <= 8 && grayPalette;
}

ScanPageFormat WrittenScanFormat(int value, bool blackAndWhite)
{
    // The same number means different formats by kind: 1 is PDF for black and white but TIFF for
    // the others.
    if (blackAndWhite)
        return value == 1 ? ScanPageFormat::PdfFromTiff : ScanPageFormat::Tiff;
    switch (value)
    {
    case 0:
        return ScanPageFormat::Jpeg;
    case 1:
        return ScanPageFormat::Tiff;
    case 2:
        return ScanPageFormat::PdfFromJpeg;
    default:
        return ScanPageFormat::Png;
    }
}

CString ScanFormatFileExtension(ScanPageFormat format)
{
    switch (format)
    {
    case ScanPageFormat::Tiff:
        return L"tif";
    case ScanPageFormat::Jpeg:
        return L"jpg";
    case ScanPageFormat::Png:
        return L"png";
    case ScanPageFormat::PdfFromTiff:
    case ScanPageFormat::PdfFromJpeg:
        return L"pdf";
    }
    // Reached only by a value outside the enumeration.
    return L"png";
}

int ScanOptionValue(int bitsPerPixel, bool grayscale)
{
    // At 1 bit per pixel the grayscale argument has no effect.
    if (IsBlackAndWhitePage(bitsPerPixel))
        return g_Options.GetSpeichern_als();
    return grayscale ? g_Options.GetGraustufen_Speichern_als() : g_Options.GetFarbe_Speichern_als();
}

CString ScanPageExtension(int bitsPerPixel, bool grayscale)
{
    const ScanPageFormat format =
        WrittenScanFormat(ScanOptionValue(bitsPerPixel, grayscale), IsBlackAndWhitePage(bitsPerPixel));
    return L"." + ScanFormatFileExtension(format);
}

#include "scanning/ScanFileNames.h"

#include "foundation/system/paths/PathJoining.h"

#include <dirent.h>

#include <cwchar>
#include <set>
#include <string>

namespace
{
constexpr int kLastScanNumber = 999999;
int g_lastScanNumber = kLastScanNumber;

CString Lower(CString text)
{
    text.MakeLower();
    return text;
}
} // namespace

std::set<CString> LowerCaseNamesIn(const CString& folder)
{
    std::set<CString> names;
    const std::string path = ToUTF8(folder.IsEmpty() ? CString(L".") : folder);
    DIR* directory = opendir(path.c_str());
    if (directory == nullptr)
        return names;
    while (const dirent* entry = readdir(directory))
        names.insert(Lower(FromUTF8(entry->d_name)));
    closedir(directory);
    return names;
}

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
    if (blackAndWhite)
        return value == 1 ? ScanPageFormat::PdfFromTiff : ScanPageFormat::Tiff;
    switch (value)
    {
    case 0: return ScanPageFormat::Jpeg;
    case 1: return ScanPageFormat::Tiff;
    case 2: return ScanPageFormat::PdfFromJpeg;
    default: return ScanPageFormat::Png;
    }
}

bool RescanFormatOf(const CString& extension, int bitsPerPixel, int& value, bool& blackAndWhite)
{
    const CString lower = Lower(extension);
    const bool oneBit = bitsPerPixel == 1;
    blackAndWhite = false;
    if (lower == L".pdf")
    {
        blackAndWhite = oneBit;
        value = oneBit ? 1 : 2;
    }
    else if (lower == L".tif" || lower == L".tiff")
    {
        blackAndWhite = oneBit;
        value = oneBit ? 0 : 1;
    }
    else if (lower == L".jpg" || lower == L".jpeg")
        value = 0;
    else if (lower == L".png")
        value = 3;
    else
        return false;
    return true;
}

CString ScanFormatFileExtension(ScanPageFormat format)
{
    switch (format)
    {
    case ScanPageFormat::Tiff: return L"tif";
    case ScanPageFormat::Jpeg: return L"jpg";
    case ScanPageFormat::Png: return L"png";
    case ScanPageFormat::PdfFromTiff:
    case ScanPageFormat::PdfFromJpeg: return L"pdf";
    }
    return L"png";
}

CString ScanFormatExtension(int value)
{
    CString extension = L"." + ScanFormatFileExtension(WrittenScanFormat(value, false));
    extension.MakeUpper();
    return extension;
}

CString NextFreeScanFileName(const CString& folder, const CString& extension)
{
    const std::set<CString> taken = LowerCaseNamesIn(folder);
    const CString lowerExtension = Lower(extension);
    for (int number = 1; number <= g_lastScanNumber; ++number)
    {
        CString name;
        name.Format(L"B%06d%s", number, lowerExtension.GetString());
        if (taken.count(Lower(name)) == 0)
            return BuildFilename(folder, name);
    }
    return CString();
}

void SetLastScanFileNumber(int number)
{
    g_lastScanNumber = number > 0 ? number : kLastScanNumber;
}

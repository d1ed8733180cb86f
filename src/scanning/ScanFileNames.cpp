/*
 * Maps file extensions to scan format values and finds names for new pages. NextNumberedPath only
 * works on the text and looks at no disk, while NextFreeScanFileName compares its candidates with
 * the names present in the folder.
 */
#include "scanning/ScanFileNames.h"

#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"

#include <cwchar>
#include <cwctype>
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

// One bit per pixel selects black and white for PDF and TIFF only: ".TIF" gives value 0 at 1 bit
// and 1 at 24 bits. When the result is false, value is left untouched.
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

CString NextNumberedPath(const CString& path)
{
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    int start = title.GetLength();
    while (start > 0 && iswdigit(title[start - 1]))
        --start;
    if (start == title.GetLength())
        return drive + folder + title + L"002" + extension;
    // Counted up in the text itself, so that no number is too long for it.
    CString number = title.Mid(start);
    // Carries from the right: "0999" turns its three nines to zeros and raises the 0, giving
    // "1000". For "99" no digit is left to raise, so a 1 goes in front: "100".
    int at = number.GetLength() - 1;
    for (; at >= 0 && number[at] == L'9'; --at)
        number.SetAt(at, L'0');
    if (at >= 0)
        number.SetAt(at, static_cast<wchar_t>(number[at] + 1));
    else
        number = L"1" + number;
    return drive + folder + title.Left(start) + number + extension;
}

CString NextFreeScanFileName(const CString& folder, const CString& extension)
{
    // The folder is read once for the whole search. The names are in lower case, so each candidate
    // is lowered before the lookup.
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

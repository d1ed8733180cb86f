/*
 * Turns values into cell texts by working on copies, so the caller's strings stay unchanged.
 */
#include "export/ExportCells.h"

namespace
{
int Utf16Units(wchar_t ch)
{
    return static_cast<char32_t>(ch) >= 0x10000 ? 2 : 1;
}
} // namespace

CString FlattenLineBreaks(const CString& value)
{
    CString flat = value;
    flat.Remove(L'\r');
    flat.Replace(L"\n", L"\\n ");
    return flat;
}

CString CutToUtf16Units(const CString& value, int limit)
{
    int units = 0;
    int length = 0;
    while (length < value.GetLength())
    {
        // With limit 3, two letters and a character beyond U+FFFF count 1, 2, 4; the loop stops
        // before the third, and Left(2) keeps the letters.
        units += Utf16Units(value[length]);
        if (units > limit)
            break;
        ++length;
    }
    return value.Left(length);
}

CString QuotedCellText(const CString& text)
{
    CString inner = text;
    // Doubling comes before the outer quotes are added, or those would be doubled as well.
    inner.Replace(L"\"", L"\"\"");
    return L"\"" + inner + L"\"";
}

CString UnquotedCellText(const CString& value, const CString& separator)
{
    CString cell = value;
    if (separator == L",")
        cell.Replace(L",", L".");
    else if (!separator.IsEmpty())
        cell.Replace(separator, L" ");
    return cell;
}

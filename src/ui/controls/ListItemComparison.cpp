/*
 * Orders two cell texts by reading both as the sort type demands and comparing the values.
 * MakeSortParameter packs direction and type into one number and CompareItems unpacks it: type 3
 * ascending is 1 + 3 * 256 = 769. Descending turns the sign of the result round, so equal values
 * stay 0.
 */
#include "ui/controls/ListItemComparison.h"

#include "foundation/system/dates/DateParsing.h"
#include "foundation/text/numbers/NumberTexts.h"

namespace
{
template <class T> int Order(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The empty text stands for a fixed date, so that empty cells gather at one end.
int CompareDates(const CString& text1, const CString& text2, const wchar_t* emptyDate, int sign)
{
    const COleDateTime date1 = ParseDateTime(text1.IsEmpty() ? CString(emptyDate) : text1);
    const COleDateTime date2 = ParseDateTime(text2.IsEmpty() ? CString(emptyDate) : text2);
    const bool read1 = date1.GetStatus() == COleDateTime::valid;
    const bool read2 = date2.GetStatus() == COleDateTime::valid;
    // If just one text reads as a date, it comes first; the sign is left out, so this holds in
    // both directions. Two unreadable texts are equal.
    if (!read1 || !read2)
        return Order(read2, read1);
    return Order(date1, date2) * sign;
}
} // namespace

LPARAM MakeSortParameter(int ascending, BYTE sortType)
{
    return static_cast<LPARAM>(ascending != 0 ? 1 : 0) | (static_cast<LPARAM>(sortType) << 8);
}

int CompareItems(const CString& text1, const CString& text2, LPARAM sortParameter)
{
    const bool ascending = LOBYTE(static_cast<DWORD_PTR>(sortParameter)) != 0;
    const BYTE sortType = HIBYTE(static_cast<DWORD_PTR>(sortParameter));
    const int sign = ascending ? 1 : -1;
    switch (sortType)
    {
    case 0:
        return Order(ToUTF16(text1), ToUTF16(text2)) * sign;
    case 1:
        return text1.CompareNoCase(text2) * sign;
    case 2:
        return Order(StrToInt(text1), StrToInt(text2)) * sign;
    case 3:
        // Descending, an empty text counts as 1900, and the turned sign puts it after the later
        // dates.
        return CompareDates(text1, text2, ascending ? L"1.1.2100" : L"1.1.1900", sign);
    case 5:
        return Order(StrToDouble(text1), StrToDouble(text2)) * sign;
    case 6:
        return CompareDates(text1, text2, L"1.1.2100", sign);
    default:
        return 0;
    }
}

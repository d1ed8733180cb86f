#pragma once
// Scaling and weekday counting for the calendar's geometry files.

#include "platform/OleDateTime.h"

// MulDiv(length, dpi, 96), rounded to the nearest pixel.
inline int ScaleLength(int length, int dpi)
{
    const long long product = static_cast<long long>(length) * dpi;
    return static_cast<int>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

// Monday 0 to Sunday 6; a day that cannot be converted counts as Friday.
inline int WeekdayIndexOfDay(int day)
{
    const int dayOfWeek = COleDateTime(static_cast<DATE>(day)).GetDayOfWeek();
    return dayOfWeek < 1 ? 4 : (dayOfWeek + 5) % 7;
}

// a x b / c rounded to the nearest integer, halves away from zero; 0 for c = 0.
inline int MulDivide(int a, int b, int c)
{
    if (c == 0)
        return 0;
    long long product = static_cast<long long>(a) * b;
    long long divisor = c;
    if (divisor < 0)
    {
        divisor = -divisor;
        product = -product;
    }
    return static_cast<int>(product >= 0 ? (product + divisor / 2) / divisor
                                         : -((-product + divisor / 2) / divisor));
}

#include "foundation/text/stringtables/StringTable.h"

inline CString CalendarLangText(const wchar_t* german, const wchar_t* english)
{
    return IsGermanLanguage() ? CString(german) : CString(english);
}

// CR LF and then every CR, LF and TAB become one blank; blanks at both ends go.
inline CString CalendarSingleLine(CString text)
{
    text.Replace(L"\r\n", L" ");
    text.Replace(L'\r', L' ');
    text.Replace(L'\n', L' ');
    text.Replace(L'\t', L' ');
    text.Trim(L' ');
    return text;
}

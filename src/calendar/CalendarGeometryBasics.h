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

#include "platform/DrawingCanvas.h"

// Per channel (a x (100 - percent) + b x percent) / 100.
inline CanvasColour BlendCanvasColour(CanvasColour a, CanvasColour b, int percent)
{
    const auto mix = [percent](unsigned char x, unsigned char y)
    { return static_cast<unsigned char>((x * (100 - percent) + y * percent) / 100); };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

inline CString CalendarWeekdayShortName(int index)
{
    static const wchar_t* const german[] = {L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa", L"So"};
    static const wchar_t* const english[] = {L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat", L"Sun"};
    return index < 0 || index > 6 ? CString() : CalendarLangText(german[index], english[index]);
}
inline CString CalendarWeekdayName(int index)
{
    static const wchar_t* const german[] = {L"Montag",  L"Dienstag", L"Mittwoch", L"Donnerstag",
                                            L"Freitag", L"Samstag",  L"Sonntag"};
    static const wchar_t* const english[] = {L"Monday", L"Tuesday",  L"Wednesday", L"Thursday",
                                             L"Friday", L"Saturday", L"Sunday"};
    return index < 0 || index > 6 ? CString() : CalendarLangText(german[index], english[index]);
}
inline CString CalendarMonthShortName(int month)
{
    static const wchar_t* const german[] = {L"Jan", L"Feb", L"Mär", L"Apr", L"Mai", L"Jun",
                                            L"Jul", L"Aug", L"Sep", L"Okt", L"Nov", L"Dez"};
    static const wchar_t* const english[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                             L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    return month < 1 || month > 12 ? CString() : CalendarLangText(german[month - 1], english[month - 1]);
}
inline CString CalendarMonthName(int month)
{
    static const wchar_t* const german[] = {L"Januar",    L"Februar", L"März",     L"April",
                                            L"Mai",       L"Juni",    L"Juli",     L"August",
                                            L"September", L"Oktober", L"November", L"Dezember"};
    static const wchar_t* const english[] = {L"January",   L"February", L"March",    L"April",
                                             L"May",       L"June",     L"July",     L"August",
                                             L"September", L"October",  L"November", L"December"};
    return month < 1 || month > 12 ? CString() : CalendarLangText(german[month - 1], english[month - 1]);
}

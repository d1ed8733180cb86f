/*
 * Holds the date fields' calculations apart from any window. A pattern with one letter per
 * character of the date text links a caret position to a part, GetDatePartAt reads that letter,
 * and StepDatePart moves the part. DescribeDateEntry parses a text independently of these and
 * builds its tip.
 */
#include "ui/controls/DateEntryEditing.h"

#include "foundation/system/dates/CalendarDays.h"
#include "foundation/system/dates/DateEntry.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ClockDate.h"

#include <cmath>

namespace
{
constexpr UINT InvalidDateHintId = 19018;
constexpr int LongDateLength = 10;
} // namespace

CString GetCanonicalDateText(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return InvalidDateText;
    return FormatDate(date);
}

CString BuildDateEditPartPattern(const CString& formatPattern, const COleDateTime& date)
{
    CString pattern = formatPattern;
    // Each placeholder is widened to as many letters as the digits it stands for, so that pattern
    // and text positions agree.
    pattern.Replace(L"%e", L"dd");
    pattern.Replace(L"%d", L"dd");
    pattern.Replace(L"%m", L"mm");
    pattern.Replace(L"%Y", L"yyyy");
    // A text shorter than dd.mm.yyyy has dropped leading zeros. "5.12.2024" has 9 characters: the
    // day shrinks to one letter, the month keeps two, and the pattern becomes "d.mm.yyyy".
    if (GetCanonicalDateText(date).GetLength() < LongDateLength)
    {
        const bool bValid = date.GetStatus() == COleDateTime::valid;
        if (!bValid || date.GetDay() < 10)
            pattern.Replace(L"dd", L"d");
        if (!bValid || date.GetMonth() < 10)
            pattern.Replace(L"mm", L"m");
    }
    return pattern;
}

CString BuildDateTimeEditPartPattern(const CString& formatPattern)
{
    CString pattern = formatPattern;
    pattern.Replace(L"%d", L"dd");
    pattern.Replace(L"%m", L"mm");
    pattern.Replace(L"%Y", L"yyyy");
    return pattern;
}

wchar_t GetDatePartAt(const CString& pattern, long position)
{
    // A caret behind the last character gets 0, which StepDatePart treats as no part.
    if (position < 0 || position >= pattern.GetLength())
        return 0;
    return pattern[static_cast<int>(position)];
}

COleDateTime StepDatePart(const COleDateTime& date, wchar_t part, int step)
{
    if (date.GetStatus() != COleDateTime::valid)
        return date;
    switch (part)
    {
    case L'd':
        // Rolls over month ends, so 31 January plus 1 is 1 February, and keeps the time of day,
        // unlike the month and year steps.
        return date + COleDateTimeSpan(static_cast<double>(step));
    case L'm':
    {
        int year = date.GetYear();
        // The wrap below suits steps of one only: December plus 1 gives January of the next year,
        // but October plus 5 would also give January.
        int month = date.GetMonth() + step;
        if (month > 12)
        {
            month = 1;
            ++year;
        }
        else if (month < 1)
        {
            month = 12;
            --year;
        }
        // Invalid when the month has no such day.
        return COleDateTime(year, month, date.GetDay(), 0, 0, 0);
    }
    case L'y':
        // 29 February 2024 moved by a year gives an invalid date.
        return COleDateTime(date.GetYear() + step, date.GetMonth(), date.GetDay(), 0, 0, 0);
    default:
        return date;
    }
}

DateEntryHint DescribeDateEntry(const CString& text, const COleDateTime& today)
{
    const COleDateTime date = ParseDateEntry(text);
    if (date.GetStatus() != COleDateTime::valid)
        return {FALSE, LoadResString(InvalidDateHintId)};

    const CString canonical = GetCanonicalDateText(date);
    const CString weekday = GetWeekdayShortName(date);
    // Counted between midnights: an entry that carries the time of day ("+1" keeps the
    // current time) would otherwise count a day more from noon on.
    COleDateTime day = date;
    TruncateToDate(day);
    // Needs today to be at midnight too. Rounding absorbs small errors of the floating-point day
    // count, which a plain cast would cut to the day before.
    const int distance = static_cast<int>(std::lround((day - today).GetTotalDays()));
    CString distanceText;
    if (distance != 0)
        distanceText.Format(L" [%+d] ", distance);
    if (text == canonical)
        return {TRUE, weekday + L" " + distanceText};
    return {TRUE, weekday + L", " + canonical + distanceText};
}

COleDateTime GetToday()
{
    return CurrentClockDay();
}

/*
 * Writes dates as text in the user's locale and works out the field pattern behind that form.
 * GetDateFormatPattern turns the locale's short-date picture into a pattern of % fields and caches
 * it, and FormatDateShort builds on that pattern. FormatDate goes to FormatShortDate instead and
 * answers for dates that are not valid itself. Weekday names come from string resources.
 */
#include "foundation/system/dates/DateTexts.h"

#include "foundation/system/scanner/Scanner.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/stringtables/StringTable.h"

#include <mutex>

namespace
{
struct DatePatternCache
{
    std::mutex mutex;
    CString picture; // the short-date picture the pattern was made from
    CString pattern;
};

DatePatternCache& PatternCache()
{
    static DatePatternCache cache;
    return cache;
}

// Finds the fields by writing sample dates whose numbers cannot be mistaken for one another.
CString PatternOfPicture(const CString& picture)
{
    CString pattern = FormatDatePicture(picture, 1999, 11, 21);
    // The picture "dd.MM.yyyy" gives "21.11.1999" and so "%d.%m.%Y". The four-digit year has to be
    // replaced before "99" is looked for, or 1999 would turn into "19%y".
    pattern.Replace(L"21", L"%d");
    pattern.Replace(L"11", L"%m");
    pattern.Replace(L"1999", L"%Y");
    // A locale that writes two-digit years leaves "99"; its dates with leading zeros
    // are then eight characters long instead of ten.
    const bool twoDigitYear = pattern.Replace(L"99", L"%y") > 0;
    const int lengthWithLeadingZeros = twoDigitYear ? 8 : 10;
    // 1999-02-01 comes out shorter when zeros are dropped: "M/d/yyyy" gives "2/1/1999", 8
    // characters instead of 10, and the pattern becomes "%m/%e/%Y". The "%e" thus marks a form
    // without leading zeros, and FormatDateShort relies on it for the month as well.
    if (FormatDatePicture(picture, 1999, 2, 1).GetLength() < lengthWithLeadingZeros)
        pattern.Replace(L"%d", L"%e");
    return pattern;
}
} // namespace

CString FormatDate(const COleDateTime& date)
{
    if (date.GetStatus() == COleDateTime::invalid)
        return InvalidDateText;
    if (date.GetStatus() == COleDateTime::null)
        return CString();
    const int year = date.GetYear();
    // A negative year is COleDateTime's sign that no calendar fields could be taken from the
    // value, even though its status passed the tests above.
    if (year < 0)
        return L"Invalid DateTime";
    return FormatShortDate(year, date.GetMonth(), date.GetDay());
}

CString FormatDateTime(const COleDateTime& date)
{
    return FormatDate(date) + L" " + date.Format(L"%H:%M:%S");
}

CString FormatDateShort(const COleDateTime& date)
{
    CString pattern = GetDateFormatPattern();
    pattern.Replace(L"%Y", L"%y");
    // Without "%e" the pattern can go to Format as it is. Dates that are not valid go there too,
    // since the replacements below need real day, month and year numbers.
    if (pattern.Find(L"%e") < 0 || date.GetStatus() != COleDateTime::valid)
        return date.Format(pattern);
    pattern.Replace(L"%e", IntStr(date.GetDay(), 0));
    pattern.Replace(L"%m", IntStr(date.GetMonth(), 0));
    // The year is written with four digits so that the last two stand at position 2: 1999 gives
    // "99".
    pattern.Replace(L"%y", IntStr(date.GetYear(), 4).Mid(2, 2));
    return pattern;
}

CString GetWeekdayShortName(const COleDateTime& date)
{
    // Indexed by the weekday, 1 = Sunday … 7 = Saturday.
    static constexpr UINT ids[] = {19091, 19092, 19093, 19094, 19095, 19096, 19090};
    const int weekday = date.GetDayOfWeek();
    // Keeps a failed weekday from indexing outside the table. Sunday, 1, takes the first entry and
    // Saturday, 7, the last.
    if (weekday < 1 || weekday > 7)
        return CString();
    return LoadResString(ids[weekday - 1]);
}

CString GetDateFormatPattern()
{
    const CString picture = GetLocaleFacts().shortDatePicture;
    DatePatternCache& cache = PatternCache();
    // Held until the returned copy is made, so another thread cannot replace the pattern
    // meanwhile. Comparing the picture below rebuilds the pattern after a change of locale.
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (cache.pattern.IsEmpty() || cache.picture != picture)
    {
        cache.picture = picture;
        cache.pattern = PatternOfPicture(picture);
    }
    return cache.pattern;
}

CString CompileDateToDateText(CString buildDate)
{
    static constexpr const wchar_t* months[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                                L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    CScanner scanner(buildDate);
    scanner.SetBlanks(L" ");
    CString month;
    CString day;
    CString year;
    scanner.GetWord(month);
    scanner.GetWord(day);
    scanner.GetWord(year);
    // "Mar 15 2023" becomes "15.3.2023", the month without a leading zero. A month name not in the
    // list is kept as it was read.
    for (int i = 0; i < 12; ++i)
        if (month == months[i])
        {
            month = IntStr(i + 1, 0);
            break;
        }
    return day + L"." + month + L"." + year;
}

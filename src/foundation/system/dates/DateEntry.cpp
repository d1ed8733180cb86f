/*
 * Turns text typed into a date field into a date by trying one reading after another: a full date
 * through ParseDate, then bare digits placed by the locale's order of day and month, then a signed
 * number of days. An invalid date is carried along as the fallback and replaced when a form fits.
 * The digit forms and the day offsets share one reading of the clock, so a call cannot straddle
 * midnight between them.
 */
#include "foundation/system/dates/DateEntry.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/dates/DateParsing.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/scanner/Scanner.h"
#include "foundation/text/numbers/NumberTexts.h"

#include <algorithm>

namespace
{
COleDateTime LocalNow()
{
    const CLocalTime now = GetClock().GetLocalNow();
    // A leap second shows as second 60, which no date holds.
    return COleDateTime(now.year, now.month, now.day, now.hour, now.minute, std::min(now.second, 59));
}

bool IsAllDigits(const CString& text)
{
    // Empty text passes as all digits; FromDigits then takes its default case and hands back the
    // invalid date it was given.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < L'0' || text[i] > L'9')
            return false;
    return true;
}

// The locale's order without separators: "%d%m%Y" for a German locale.
CString OrderWithoutSeparators()
{
    CString order = GetDateFormatPattern();
    order.Remove(L'-');
    order.Remove(L'/');
    order.Remove(L'.');
    return order;
}

int DigitsAt(const CString& text, int first, int count)
{
    return StrToInt(text.Mid(first, count));
}

// Day and month, or month and day, as the order puts them; FALSE for another order.
BOOL ReadDayAndMonth(const CString& text, const CString& order, const CString& dayFirst,
                     const CString& monthFirst, int& day, int& month)
{
    // Both accepted orders put a year, if there is one, last, so day and month fill the first four
    // digits: "1503" under "%d%m" gives day 15 and month 3. For another order both outputs stay as
    // they were.
    if (order == dayFirst)
    {
        day = DigitsAt(text, 0, 2);
        month = DigitsAt(text, 2, 2);
        return TRUE;
    }
    if (order == monthFirst)
    {
        month = DigitsAt(text, 0, 2);
        day = DigitsAt(text, 2, 2);
        return TRUE;
    }
    return FALSE;
}

COleDateTime FromDigits(const CString& text, const COleDateTime& now, COleDateTime result)
{
    int day = 0;
    int month = 0;
    switch (text.GetLength())
    {
    case 2:
        return COleDateTime(now.GetYear(), now.GetMonth(), DigitsAt(text, 0, 2), 0, 0, 0);
    case 4:
    {
        CString order = OrderWithoutSeparators();
        order.Replace(L"%Y", L"");
        order.Replace(L"%y", L"");
        if (ReadDayAndMonth(text, order, L"%d%m", L"%m%d", day, month))
            return COleDateTime(now.GetYear(), month, day, 0, 0, 0);
        return result;
    }
    case 6:
    case 8:
    {
        CString order = OrderWithoutSeparators();
        // Six and eight digits share one comparison because the year field becomes "%y" for both.
        // The length of the text, not the locale, decides how many year digits are read.
        order.Replace(L"%Y", L"%y");
        if (!ReadDayAndMonth(text, order, L"%d%m%y", L"%m%d%y", day, month))
            return result;
        const int year = text.GetLength() == 6 ? 2000 + DigitsAt(text, 4, 2) : DigitsAt(text, 4, 4);
        return COleDateTime(year, month, day, 0, 0, 0);
    }
    default:
        return result;
    }
}

// The number at the start of the word; 0 when it starts with no digit. Numbers beyond
// any date are held at a size that still moves every date out of range.
double LeadingDays(const CString& word)
{
    double days = 0;
    for (int i = 0; i < word.GetLength() && word[i] >= L'0' && word[i] <= L'9'; ++i)
        days = std::min(days * 10 + (word[i] - L'0'), 2 * MaxDaysInSpan);
    return days;
}
} // namespace

COleDateTime ParseDateEntry(CString text)
{
    const COleDateTime parsed = ParseDate(text);
    if (parsed.GetStatus() == COleDateTime::valid)
        return parsed;

    // ParseDate's failed date may carry day number -1.0, so a new one is started here. A fresh
    // COleDateTime is valid with day number 0; without SetStatus, unreadable text would come back
    // as 1899-12-30.
    COleDateTime result;
    result.SetStatus(COleDateTime::invalid);
    const COleDateTime now = LocalNow();
    const bool digitsOnly = IsAllDigits(text);
    if (digitsOnly)
        result = FromDigits(text, now, result);
    if (digitsOnly && (text.GetLength() == 6 || text.GetLength() == 8))
        return result;

    CScanner scanner(text);
    CString word;
    if (scanner.LookWord(L"+"))
    {
        scanner.GetWord(word);
        result = now + COleDateTimeSpan(LeadingDays(word));
    }
    if (scanner.LookWord(L"-"))
    {
        scanner.GetWord(word);
        result = now - COleDateTimeSpan(LeadingDays(word));
    }
    return result;
}

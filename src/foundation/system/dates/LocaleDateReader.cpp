/*
 * Turns a text into a date by the field order of the locale's short-date picture. The digit groups
 * and the optional time are read in one pass by small readers that share a position and move it
 * past what they accept; nothing winds it back. The groups are then dealt out to day, month and
 * year, and COleDateTime judges whether these numbers form a real date.
 */
#include "foundation/system/dates/LocaleDateReader.h"

#include <climits>

namespace
{
// ReadPartOrder casts its letter codes 0, 1 and 2 to this type, so the order of the names must
// match them.
enum class DatePart
{
    Day,
    Month,
    Year
};

// The order of day, month and year in a short-date picture ("dd.MM.yyyy", "M/d/yyyy");
// FALSE when the picture lacks one of them. Text in single quotes is no field.
BOOL ReadPartOrder(const CString& picture, DatePart order[3])
{
    int found = 0;
    bool seen[3] = {false, false, false};
    bool quoted = false;
    for (int i = 0; i < picture.GetLength() && found < 3; ++i)
    {
        const wchar_t ch = picture[i];
        // A doubled quote flips the flag twice and so changes nothing.
        if (ch == L'\'')
            quoted = !quoted;
        if (quoted)
            continue;
        const int part = ch == L'd' ? 0 : ch == L'M' ? 1 : ch == L'y' ? 2 : -1;
        // Only the first letter of a run counts, so "dd.MM.yyyy" gives Day, Month, Year; a small
        // "m" is not a month.
        if (part < 0 || seen[part])
            continue;
        seen[part] = true;
        order[found++] = static_cast<DatePart>(part);
    }
    return found == 3;
}

bool IsDigitChar(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// Reads a run of digits at pos; the count of digits read. Values beyond any date
// number are held at INT_MAX so that they build no date.
int ReadDigits(const CString& text, int& pos, int& value)
{
    const int start = pos;
    long long number = 0;
    while (pos < text.GetLength() && IsDigitChar(text[pos]))
    {
        number = number * 10 + (text[pos] - L'0');
        // Capping inside the loop keeps the next multiplication by ten far within long long,
        // however long the run is.
        if (number > INT_MAX)
            number = INT_MAX;
        ++pos;
    }
    value = static_cast<int>(number);
    return pos - start;
}

bool ReadSeparator(const CString& text, int& pos)
{
    if (pos < text.GetLength() && (text[pos] == L'.' || text[pos] == L'/' || text[pos] == L'-'))
    {
        ++pos;
        return true;
    }
    return false;
}

bool ReadChar(const CString& text, int& pos, wchar_t expected)
{
    if (pos < text.GetLength() && text[pos] == expected)
    {
        ++pos;
        return true;
    }
    return false;
}

struct TimeOfDay
{
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "H:MM" or "H:MM:SS" up to the end of the text.
bool ReadTime(const CString& text, int& pos, TimeOfDay& time)
{
    const int hourDigits = ReadDigits(text, pos, time.hour);
    if (hourDigits < 1 || hourDigits > 2 || !ReadChar(text, pos, L':') ||
        ReadDigits(text, pos, time.minute) != 2)
        return false;
    // Without a second colon the seconds stay 0: "7:05" is read as 07:05:00, while "7:05:9" fails.
    if (ReadChar(text, pos, L':') && ReadDigits(text, pos, time.second) != 2)
        return false;
    return pos == text.GetLength();
}

// The two-digit year of automation dates: 00 to 29 lie in this century, 30 to 99 in the last.
int FullYear(int year, int digits)
{
    if (digits == 4)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}
} // namespace

LocaleDateReading ReadLocaleDate(CString text, const CLocaleFacts& facts, BOOL dateOnly, COleDateTime& date)
{
    DatePart order[3];
    if (!ReadPartOrder(facts.shortDatePicture, order))
        return LocaleDateReading::TypeMismatch;
    text.Trim();
    int pos = 0;
    int values[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    for (int group = 0; group < 3; ++group)
    {
        if (group > 0 && !ReadSeparator(text, pos))
            return LocaleDateReading::TypeMismatch;
        digits[group] = ReadDigits(text, pos, values[group]);
        if (digits[group] == 0)
            return LocaleDateReading::TypeMismatch;
    }
    TimeOfDay time;
    // The text was trimmed, so whatever follows the third group must be a blank and a complete
    // time.
    if (pos < text.GetLength() && (!ReadChar(text, pos, L' ') || !ReadTime(text, pos, time)))
        return LocaleDateReading::TypeMismatch;

    int day = 0;
    int month = 0;
    int year = 0;
    for (int group = 0; group < 3; ++group)
    {
        switch (order[group])
        {
        case DatePart::Day:
            day = values[group];
            break;
        case DatePart::Month:
            month = values[group];
            break;
        case DatePart::Year:
            // Only here is it known which group is the year. In day-month-year order "1.2.024" is
            // a mismatch, while day and month may have any number of digits.
            if (digits[group] != 4 && digits[group] != 2)
                return LocaleDateReading::TypeMismatch;
            year = FullYear(values[group], digits[group]);
            break;
        }
    }
    // Built with the time even for dateOnly, so "1.2.2024 25:00" is out of range in either case.
    const COleDateTime read(year, month, day, time.hour, time.minute, time.second);
    if (read.GetStatus() != COleDateTime::valid)
        return LocaleDateReading::OutOfRange;
    date = dateOnly ? COleDateTime(year, month, day, 0, 0, 0) : read;
    return LocaleDateReading::Read;
}

BOOL FindLocaleFactsById(DWORD localeId, CLocaleFacts& facts)
{
    switch (localeId)
    {
    case 1031:
        return FindBuiltInLocaleFacts(L"de-DE", facts);
    case 1033:
        return FindBuiltInLocaleFacts(L"en-US", facts);
    case 2057:
        return FindBuiltInLocaleFacts(L"en-GB", facts);
    default:
        return FALSE;
    }
}

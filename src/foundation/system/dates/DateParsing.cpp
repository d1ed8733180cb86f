#include "foundation/system/dates/DateParsing.h"

#include "foundation/system/dates/LocaleDateReader.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/splitting/SplitTexts.h"
#include "platform/Arrays.h"

namespace
{
// Stored texts written on other machines come in one of these forms.
constexpr DWORD FallbackLocaleIds[] = {1031, 1033, 2057};

COleDateTime FailedReading(LocaleDateReading reading)
{
    COleDateTime date;
    date.m_dt = reading == LocaleDateReading::TypeMismatch ? 0.0 : -1.0;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

// "2023-01-31": a year above 1000, a month 1 to 12 and a day 1 to 31; FALSE when the
// text has another form. The date is invalid when the day lies beyond the month.
BOOL ReadYearMonthDay(const CString& text, COleDateTime& date)
{
    CStringArray parts;
    StringToStringArray(text, &parts, '-', 32000);
    if (parts.GetSize() != 3)
        return FALSE;
    const int year = StrToInt(parts[0]);
    const int month = StrToInt(parts[1]);
    const int day = StrToInt(parts[2]);
    if (year <= 1000 || month < 1 || month > 12 || day < 1 || day > 31)
        return FALSE;
    date = COleDateTime(year, month, day, 0, 0, 0);
    return TRUE;
}
} // namespace

COleDateTime ParseDate(CString text)
{
    COleDateTime date;
    LocaleDateReading reading = ReadLocaleDate(text, GetLocaleFacts(), TRUE, date);
    for (DWORD localeId : FallbackLocaleIds)
    {
        if (reading == LocaleDateReading::Read)
            return date;
        CLocaleFacts facts;
        if (FindLocaleFactsById(localeId, facts))
            reading = ReadLocaleDate(text, facts, TRUE, date);
    }
    if (reading == LocaleDateReading::Read)
        return date;
    if (ReadYearMonthDay(text, date))
        return date;
    return FailedReading(reading);
}

COleDateTime ParseDateTime(CString text)
{
    COleDateTime date;
    const LocaleDateReading reading = ReadLocaleDate(text, GetLocaleFacts(), FALSE, date);
    if (reading == LocaleDateReading::Read)
        return date;
    return FailedReading(reading);
}

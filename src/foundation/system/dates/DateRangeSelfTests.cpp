/*
 * Runs the date code against the case tables. Each Test method passes itself and its table to a
 * check function, which builds the dates with DateOfCase, calls the code under test and compares.
 * At the first mismatch the check stores a text in the test object and returns FALSE; a list that
 * runs through, even an empty one, gives TRUE.
 */
#include "foundation/system/dates/DateRangeSelfTests.h"

#include "foundation/system/dates/DateArithmetic.h"
#include "foundation/system/dates/DateRange.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/numbers/NumberTexts.h"

namespace
{
// Both ranges are built whatever the count, so a case without another range needs dates there too;
// they are ignored unless a common count is asked for.
int CountOf(const RangeCountCase& c)
{
    const CDateRange range(DateOfCase(c.start), DateOfCase(c.end));
    const CDateRange other(DateOfCase(c.otherStart), DateOfCase(c.otherEnd));
    switch (c.count)
    {
    case RangeCount::WholeDaysBetweenEnds:
        // The plain difference, without the extra day GetDayCount adds: 364 for 2022-01-01 to
        // 2022-12-31, where the day count is 365.
        return static_cast<int>((range.GetEnd() - range.GetStart()).GetTotalDays());
    case RangeCount::DayCount:
        return range.GetDayCount();
    case RangeCount::MonthCount:
        return range.GetMonthCount();
    case RangeCount::CommonDays:
        return range.GetCommonDays(other);
    case RangeCount::CommonMonths:
        return range.GetCommonMonths(other);
    }
    // Reached only if the count holds none of the listed values. A new RangeCount value needs its
    // own case above, or it would be reported as 0.
    return 0;
}
} // namespace

BOOL CheckIsOlderCases(CSelfTest& test, std::span<const IsOlderCase> cases)
{
    for (const IsOlderCase& c : cases)
        if (IsOlder(DateOfCase(c.first), DateOfCase(c.second)) != c.expected)
        {
            test.SetErrorText(c.failureText);
            return FALSE;
        }
    return TRUE;
}

BOOL CheckRangeCountCases(CSelfTest& test, std::span<const RangeCountCase> cases)
{
    for (const RangeCountCase& c : cases)
    {
        const int count = CountOf(c);
        if (count != c.expected)
        {
            // The case texts end in "Ergebnis ist aber ", so the number completes the sentence.
            test.SetErrorText(CString(c.failureText) + IntToStr(count));
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CheckRangeTextCases(CSelfTest& test, std::span<const RangeTextCase> cases)
{
    for (const RangeTextCase& c : cases)
    {
        const CString text = CDateRange(DateOfCase(c.start), DateOfCase(c.end)).ToString();
        // ToString follows the user's locale, so a match with one of the three forms is enough.
        // The report below names just the first of them as expected.
        if (text != c.accepted[0] && text != c.accepted[1] && text != c.accepted[2])
        {
            test.SetErrorText(FormatStr2(L"DateRange.ToString funktioniert nicht.Soll %1, aber %2.",
                                         c.accepted[0], text, false));
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CheckMonthMoveCases(CSelfTest& test, std::span<const MonthMoveCase> cases)
{
    int number = 1;
    for (const MonthMoveCase& c : cases)
    {
        const COleDateTime date = DateOfCase(c.date);
        // The direction comes from the subtract flag; the table keeps the number of months
        // positive.
        const COleDateTime moved = c.subtract ? SubtractMonths(date, c.months) : AddMonths(date, c.months);
        const COleDateTime expected = DateOfCase(c.expected);
        if (moved != expected)
        {
            CString text;
            // The %s fields need plain character pointers. The strings behind them are temporaries
            // that live until this statement ends, so the pointers must not be kept beyond it.
            text.Format(L"Testfall %d fehlgeschlagen: Erwartet %s, Erhalten %s", number,
                        FormatDate(expected).GetString(), FormatDate(moved).GetString());
            test.SetErrorText(text);
            return FALSE;
        }
        // Counted up after a case has passed, so at a failure the number is the position of the
        // failing case, starting at 1.
        ++number;
    }
    return TRUE;
}

BOOL CTest_DateIsOlder::Test()
{
    return CheckIsOlderCases(*this, DateIsOlderCases());
}

BOOL CTest_DateRageCommon::Test()
{
    return CheckRangeCountCases(*this, DateRageCommonCases());
}

BOOL CTest_DateRangeCommonMonth::Test()
{
    return CheckRangeCountCases(*this, DateRangeCommonMonthCases());
}

BOOL CTest_DateRangeDays::Test()
{
    return CheckRangeCountCases(*this, DateRangeDaysCases());
}

BOOL CTest_DateRangeMonth::Test()
{
    return CheckRangeCountCases(*this, DateRangeMonthCases());
}

BOOL CTest_Datumsreihe::Test()
{
    return CheckRangeTextCases(*this, DatumsreiheCases());
}

BOOL CTest_MonatPlusMinus::Test()
{
    return CheckMonthMoveCases(*this, MonatPlusMinusCases());
}

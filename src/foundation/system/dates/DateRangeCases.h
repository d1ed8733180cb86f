#pragma once
// The cases of the month moves, date order and date ranges, shared by the built-in
// self-tests and the unit tests.

#include "platform/OleDateTime.h"

#include <span>

// A date of a case at 00:00. Year 0 stands for the default date (day number 0,
// 1899-12-30, valid) and year -1 for an invalid date.
struct CaseDate
{
    int year;
    int month;
    int day;
};

COleDateTime DateOfCase(const CaseDate& date);

struct IsOlderCase
{
    CaseDate first;
    CaseDate second;
    BOOL expected;
    const wchar_t* failureText;
};

std::span<const IsOlderCase> DateIsOlderCases();

enum class RangeCount
{
    WholeDaysBetweenEnds, // the whole days from start to end
    DayCount,
    MonthCount,
    CommonDays, // with the other range
    CommonMonths
};

// The failure text is followed by the number the count gave.
struct RangeCountCase
{
    RangeCount count;
    CaseDate start;
    CaseDate end;
    CaseDate otherStart;
    CaseDate otherEnd;
    int expected;
    const wchar_t* failureText;
};

std::span<const RangeCountCase> DateRageCommonCases();
std::span<const RangeCountCase> DateRangeCommonMonthCases();
std::span<const RangeCountCase> DateRangeDaysCases();
std::span<const RangeCountCase> DateRangeMonthCases();

// The texts of the German, British and American forms; ToString gives one of them.
struct RangeTextCase
{
    CaseDate start;
    CaseDate end;
    const wchar_t* accepted[3];
};

std::span<const RangeTextCase> DatumsreiheCases();

struct MonthMoveCase
{
    CaseDate date;
    int months; // added, or subtracted when subtract is set
    bool subtract;
    CaseDate expected;
};

std::span<const MonthMoveCase> MonatPlusMinusCases();

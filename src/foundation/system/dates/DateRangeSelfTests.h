#pragma once
// Built-in self-tests of the month moves, the date order and the date ranges. Each
// stores the text of its first failing case and ends the run there.

#include "foundation/system/dates/DateRangeCases.h"
#include "foundation/text/selftest/SelfTest.h"

// The checks behind the classes, over any case list, so that their reports can be tested.
BOOL CheckIsOlderCases(CSelfTest& test, std::span<const IsOlderCase> cases);
// The failure text is the case's text followed by the number the count gave.
BOOL CheckRangeCountCases(CSelfTest& test, std::span<const RangeCountCase> cases);
// "DateRange.ToString funktioniert nicht.Soll %1, aber %2." with the German text and ToString's.
BOOL CheckRangeTextCases(CSelfTest& test, std::span<const RangeTextCase> cases);
// "Testfall %d fehlgeschlagen: Erwartet %s, Erhalten %s" with the dates as FormatDate writes them.
BOOL CheckMonthMoveCases(CSelfTest& test, std::span<const MonthMoveCase> cases);

class CTest_DateIsOlder : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_DateRageCommon : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_DateRangeCommonMonth : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_DateRangeDays : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_DateRangeMonth : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_Datumsreihe : public CSelfTest
{
public:
    BOOL Test();
};

class CTest_MonatPlusMinus : public CSelfTest
{
public:
    BOOL Test();
};

/*
 * Checks the version text and the rewriting of a date and time in the form of __DATE__ and
 * __TIME__ into day.month.year and time.
 */
#include "shell/ProgramVersion.h"

#include <gtest/gtest.h>

#include <regex>

TEST(ProgramVersion, VersionTextHasNoTrailingBlank)
{
    EXPECT_EQ(BuildVersionText(), CString(L"Vers. 4.0.8"));
}

TEST(ProgramVersion, BuildDateTextDropsLeadingZerosOfTheDateOnly)
{
    struct Case
    {
        const wchar_t* date;
        const wchar_t* time;
        const wchar_t* expected;
    };
    // __DATE__ pads a one-digit day with a blank, hence the double blanks in "Mar  5 2026".
    const Case cases[] = {
        {L"Mar  5 2026", L"09:07:02", L"5.3.2026 09:07:02"},
        {L"Dec 15 2026", L"23:59:59", L"15.12.2026 23:59:59"},
        {L"Jan  1 2030", L"00:00:00", L"1.1.2030 00:00:00"},
        {L"Oct 31 2027", L"12:00:09", L"31.10.2027 12:00:09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildBuildDateText(c.date, c.time), CString(c.expected)) << ToUTF8(c.date);
}

TEST(ProgramVersion, TheProgramsBuildDateHasThatForm)
{
    const std::string text = ToUTF8(BuildBuildDateText());
    // The whole text has to match, so a day written "05" or a blank at the end fails.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(([1-9]|[12][0-9]|3[01])\.([1-9]|1[0-2])\.[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2})")))
        << text;
}

/*
 * Checks the wording of a duration given in milliseconds, with the singular for one second.
 */
#include "foundation/text/numbers/DurationTexts.h"

#include <gtest/gtest.h>

TEST(DurationTexts, SecondsAreRoundedAndNeverFewerThanOne)
{
    // 1499 and 1500 lie on either side of the rounding limit; 0 is raised to 1.
    const struct
    {
        unsigned milliseconds;
        const wchar_t* text;
    } cases[] = {
        {0, L"1 Sekunde"},     {700, L"1 Sekunde"},       {1499, L"1 Sekunde"},      {1500, L"2 Sekunden"},
        {2000, L"2 Sekunden"}, {120000, L"120 Sekunden"}, {240400, L"240 Sekunden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecondsText(c.milliseconds), CString(c.text)) << c.milliseconds;
}

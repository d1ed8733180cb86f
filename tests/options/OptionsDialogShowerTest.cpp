// The settings object shows its dialog only through the shower the window side installed.
#include "options/Options.h"
#include "options/OptionsDialogShower.h"

#include <gtest/gtest.h>

TEST(OptionsDialogShower, WithoutAShowerTheDialogAnswersFalseAndChangesNothing)
{
    // An installed shower outlives the test that set it, so this one clears it first.
    SetOptionsDialogShower(nullptr);
    COptions options;
    options.SetBearbeiter(L"Alt");
    EXPECT_FALSE(options.ShowDialog());
    EXPECT_EQ(options.GetBearbeiter(), CString(L"Alt"));
}

TEST(OptionsDialogShower, TheShowerWorksOnTheAskingObjectAndItsAnswerIsPassedOn)
{
    // Both answers are tried, so a fixed return value in ShowDialog would fail one round.
    for (const BOOL answer : {TRUE, FALSE})
    {
        COptions options;
        COptions* pShown = nullptr;
        SetOptionsDialogShower(
            [&](COptions& shown)
            {
                pShown = &shown;
                return answer;
            });
        EXPECT_EQ(options.ShowDialog(), answer);
        EXPECT_EQ(pShown, &options);
    }
    // The last lambda refers to locals of a finished round and must not stay installed.
    SetOptionsDialogShower(nullptr);
}

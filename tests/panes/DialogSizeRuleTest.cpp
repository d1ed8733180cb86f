// The size rule of the parameter dialogs and their place over the main window.
#include "panes/DialogSizeRule.h"

#include <gtest/gtest.h>

TEST(DialogSizeRule, TheTableOfResetsAndClamps)
{
    const struct
    {
        DialogSizeLimits limits;
        int nNotifiedHeight;
        DialogSize client;
        DialogSize expected;
    } cases[] = {
        // A reset: the middle of the range, at most 500 x 600, never below the minimum.
        {{300, 9999, 100, 300}, 0, {0, 0}, {500, 200}},
        {{300, 400, 100, 300}, 0, {0, 0}, {350, 200}},
        {{600, 9999, 100, 300}, 0, {0, 0}, {600, 200}},
        {{300, 9999, 100, 9999}, 0, {0, 0}, {500, 600}},
        {{300, 9999, 700, 9999}, 0, {0, 0}, {500, 700}},
        // The e-mail dialog's range: its reset is 500 wide.
        {{386, 9999, 140, 500}, 0, {1200, 900}, {500, 320}},
        // Other sizes are clamped into the range.
        {{300, 9999, 100, 300}, 150, {320, 150}, {320, 150}},
        {{300, 9999, 100, 300}, 50, {200, 50}, {300, 100}},
        {{300, 400, 100, 300}, 900, {1000, 900}, {400, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogClientSize(c.limits, c.nNotifiedHeight, c.client), c.expected)
            << c.limits.MinWidth << "-" << c.limits.MaxWidth << " x " << c.limits.MinHeight << "-"
            << c.limits.MaxHeight << " notified " << c.nNotifiedHeight;
}

TEST(DialogSizeRule, TheDialogIsCentredOverTheMainWindow)
{
    EXPECT_EQ(CentredOver({0, 0, 1000, 800}, 300, 200), (ScreenPoint{350, 300}));
    EXPECT_EQ(CentredOver({100, 50, 1101, 850}, 300, 201), (ScreenPoint{450, 349}));
}

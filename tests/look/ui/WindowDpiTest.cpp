// The one resolution helper of the windows: the window's answer, 96 when there is none.
#include "DpiFrame.h"

#include "look/ui/WindowDpi.h"

#include <gtest/gtest.h>

namespace
{
TEST(GetWindowDpi, TakesTheWindowsAnswerOr96)
{
    EXPECT_EQ(GetWindowDpi(nullptr), 96);
    for (const auto& [answer, dpi] : {std::pair{144, 144}, {120, 120}, {0, 96}, {-20, 96}})
    {
        CDpiFrame frame(answer);
        EXPECT_EQ(GetWindowDpi(&frame), dpi) << answer;
    }
}
} // namespace

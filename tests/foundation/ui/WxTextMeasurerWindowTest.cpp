#include "foundation/text/drawing/TextMeasuring.h"
#include "foundation/ui/WxAdapters.h"

#include <gtest/gtest.h>

#include <thread>

TEST(WxTextMeasurerWindow, TextsAreMeasuredInTheirFont)
{
    InstallWxAdapters();
    EXPECT_EQ(GetTextWidth(L"", L"DejaVu Sans", 10).cx, 0);
    const CSize wide = GetTextWidth(L"WWWW", L"DejaVu Sans", 10);
    const CSize narrow = GetTextWidth(L"iiii", L"DejaVu Sans", 10);
    EXPECT_GT(wide.cx, narrow.cx);
    EXPECT_GT(narrow.cx, 0);
    EXPECT_GT(wide.cy, 0);
    EXPECT_GT(GetTextWidth(L"WWWW", L"DejaVu Sans", 20).cx, wide.cx);
}

// Only the user-interface thread may touch the screen; elsewhere the answer is that of
// a missing screen.
TEST(WxTextMeasurerWindow, OtherThreadsGetTheAnswerWithoutAScreen)
{
    InstallWxAdapters();
    CSize measured;
    std::thread worker([&] { measured = GetTextWidth(L"WWWW", L"DejaVu Sans", 10); });
    worker.join();
    EXPECT_EQ(measured, (CSize{80, 12}));
}

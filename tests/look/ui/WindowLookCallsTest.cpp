// The frame colours and the list-and-tree look, which the window manager and GTK own on
// Linux: each call that reaches a window is recorded with what it would set, a null
// window or one being destroyed is passed over.
#include "look/ColourTheme.h"
#include "look/ui/ExplorerTheme.h"
#include "look/ui/WindowFrameColors.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

namespace
{
TEST(ApplyWindowFrameColors, RecordsTheAttributesOfTheThemeInForce)
{
    const int before = GetWindowFrameColorsRecord().calls;
    ApplyWindowFrameColors(nullptr);
    EXPECT_EQ(GetWindowFrameColorsRecord().calls, before);

    wxFrame frame(nullptr, wxID_ANY, wxT("Rahmen"));
    const int nTheme = g_nColorTheme;
    g_nColorTheme = 2;
    ApplyWindowFrameColors(&frame);
    g_nColorTheme = nTheme;
    const WindowFrameColorsRecord& record = GetWindowFrameColorsRecord();
    EXPECT_EQ(record.calls, before + 1);
    EXPECT_EQ(record.pWindow, &frame);
    EXPECT_EQ(record.attributes, (std::array<WindowFrameAttribute, 4>{
                                     {{33, 2}, {34, 0xE0E0E0}, {35, 0xF0F5EC}, {36, 0x1B1B1B}}}));
}

TEST(ApplyExplorerTheme, RecordsTheWindowAndPassesOverNone)
{
    const int before = GetExplorerThemeRecord().calls;
    ApplyExplorerTheme(nullptr);
    EXPECT_EQ(GetExplorerThemeRecord().calls, before);
    wxFrame frame(nullptr, wxID_ANY, wxT("Liste"));
    ApplyExplorerTheme(&frame);
    EXPECT_EQ(GetExplorerThemeRecord().calls, before + 1);
    EXPECT_EQ(GetExplorerThemeRecord().pWindow, &frame);
}
} // namespace

// The colours of the flat look: the theme table as g_nColorTheme chooses its column, the
// frame attributes, the application button's face and the group colours of the bars.
#include "look/ThemePalette.h"
#include "look/ApplicationButtonFace.h"
#include "look/ColourTheme.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const ThemeColours& c, std::ostream* os)
{
    *os << std::hex << "{" << c.Background << ", " << c.Window << ", " << c.Border << ", " << c.Hover << ", "
        << c.Pressed << ", " << c.Accent << ", " << c.MenuBackground << ", " << c.Text << ", "
        << c.TextSecondary << "}";
}

namespace
{
class ScopedTheme
{
public:
    explicit ScopedTheme(int nTheme) : m_nOld(g_nColorTheme) { g_nColorTheme = nTheme; }
    ~ScopedTheme() { g_nColorTheme = m_nOld; }
    ScopedTheme(const ScopedTheme&) = delete;
    ScopedTheme& operator=(const ScopedTheme&) = delete;

private:
    int m_nOld;
};

// Background, window, border, hover, pressed, accent, menu background, text, secondary text.
const ThemeColours Light{0xF3F3F3, 0xFFFFFF, 0xE0E0E0, 0xE9E9E9, 0xF9EEE0,
                         0xC06700, 0xF9F9F9, 0x1B1B1B, 0x616161};
const ThemeColours Blue{0xFCF3EB, 0xFFFFFF, 0xF0DDCC, 0xF9EADC, 0xF7E1CA,
                        0x9E5A00, 0xFEFAF6, 0x1B1B1B, 0x616161};
const ThemeColours Green{0xF0F5EC, 0xFFFFFF, 0xD5E0CC, 0xE4EDDD, 0xD7E6CC,
                         0x417C10, 0xF8FBF6, 0x1B1B1B, 0x616161};
const ThemeColours WarmSand{0xE8F1F6, 0xF9FDFF, 0xC8D8E1, 0xD8E5EC, 0xC6DAE8,
                            0x135B9A, 0xF4F9FC, 0x1B1B1B, 0x616161};
const ThemeColours Lavender{0xFAEEF2, 0xFFFFFF, 0xECD2DA, 0xF5E0E7, 0xF2D1DC,
                            0x9A4C6B, 0xFDF7F9, 0x1B1B1B, 0x616161};

TEST(ThemePalette, EachThemeNumberGivesItsColumnAndEveryOtherTheLightOne)
{
    const struct
    {
        int theme;
        const ThemeColours& colours;
    } cases[] = {{0, Light},    {1, Blue},  {2, Green},  {3, WarmSand},
                 {4, Lavender}, {7, Light}, {-1, Light}, {5, Light}};
    for (const auto& c : cases)
    {
        ScopedTheme theme(c.theme);
        EXPECT_EQ(CurrentThemeColours(), c.colours) << c.theme;
        EXPECT_EQ(GetThemeBackgroundColor(), c.colours.Background) << c.theme;
        EXPECT_EQ(ThemeColoursFor(c.theme), c.colours) << c.theme;
    }
}

TEST(ThemePalette, OnlyWarmSandHasAnActiveSurfaceThatIsNotWhite)
{
    for (int theme = 0; theme < ThemeCount; ++theme)
        EXPECT_EQ(ThemeColoursFor(theme).Window, theme == 3 ? 0xF9FDFFu : 0xFFFFFFu) << theme;
}

TEST(ThemePalette, TheFrameBorderIsTheSameLightGreyInEveryTheme)
{
    for (int theme : {0, 1, 2, 3, 4, 9})
    {
        ScopedTheme scoped(theme);
        const std::array<WindowFrameAttribute, 4> expected{
            {{33, 2}, {34, 0xE0E0E0}, {35, ThemeColoursFor(theme).Background}, {36, 0x1B1B1B}}};
        EXPECT_EQ(WindowFrameAttributes(), expected) << theme;
    }
    // Not the theme's own border, which blue has in another colour.
    EXPECT_NE(ThemeColoursFor(1).Border, 0xE0E0E0u);
}

TEST(ApplicationButtonFace, AFaceNotWiderOrHigherThanFourPixelsIsNotDrawn)
{
    const struct
    {
        CanvasRect element;
        bool drawn;
    } cases[] = {
        {{0, 0, 6, 24}, false}, {{0, 0, 9, 24}, true}, {{0, 0, 58, 6}, false}, {{0, 0, 58, 7}, true}};
    for (const auto& c : cases)
    {
        CRecordingCanvas canvas;
        DrawApplicationButtonFace(canvas, c.element, ApplicationButtonState::Normal, 0xC06700);
        EXPECT_EQ(canvas.calls.size(), c.drawn ? 1u : 0u) << c.element.Width() << " x " << c.element.Height();
    }
}

TEST(ApplicationButtonFace, TheFaceIsARoundedAccentRectangleInsideTheElement)
{
    CRecordingCanvas canvas;
    DrawApplicationButtonFace(canvas, {10, 5, 68, 29}, ApplicationButtonState::Normal, 0xC06700);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const CanvasCall& face = canvas.calls[0];
    EXPECT_EQ(face.kind, CanvasCall::RoundedRectangle);
    EXPECT_EQ(face.rect, (CanvasRect{12, 6, 66, 28}));
    EXPECT_EQ(face.radius, 2);
    EXPECT_EQ(face.fill, (CanvasColour{0x00, 0x67, 0xC0}));
    EXPECT_EQ(face.outline, face.fill);
}

TEST(ApplicationButtonFace, PressedDarkensAndHighlightedLightensEachChannelWithinItsRange)
{
    const struct
    {
        COLORREF accent;
        ApplicationButtonState state;
        COLORREF face;
    } cases[] = {
        // Warm sand: blue 0x13 is below 25 and becomes 0; green 0x5B and red 0x9A lose 25.
        {0x135B9A, ApplicationButtonState::Pressed, 0x004281},
        {0x135B9A, ApplicationButtonState::Highlighted, 0x256DAC},
        {0x135B9A, ApplicationButtonState::Normal, 0x135B9A},
        // A channel above 237 stops at 255.
        {0xF0E610, ApplicationButtonState::Highlighted, 0xFFF822},
        {0x191919, ApplicationButtonState::Pressed, 0x000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationButtonFaceColour(c.accent, c.state), c.face) << std::hex << c.accent;
}

TEST(ToolbarGroupColours, TheFlatLookMixesBackgroundAndAccentPerChannel)
{
    // Light: B 0xF3F3F3, A 0xC06700 (red 0x00, green 0x67, blue 0xC0). Pen (9 B + 11 A) / 20:
    // red 2187 / 20 = 0x6D, green 3320 / 20 = 0xA6, blue 4299 / 20 = 0xD6. Fill (21 B + 4 A)
    // / 25: red 5103 / 25 = 0xCC, green 5515 / 25 = 0xDC, blue 5871 / 25 = 0xEA.
    EXPECT_EQ(FlatToolbarGroupColours(0xF3F3F3, 0xC06700),
              (ToolbarGroupColours{0xD6A66D, 0xEADCCC, 0xC06700}));
}

TEST(ToolbarGroupColours, AnotherLookFollowsTheBarsFaceDarkOrLight)
{
    const struct
    {
        COLORREF face;
        ToolbarGroupColours colours;
    } cases[] = {
        // Dark: pen (32 + 27) / 2 + 114 = 0x8F, fill (84 * 32 + 4080) / 100 = 0x43, white title.
        {0x202020, {0x8F8F8F, 0x434343, 0xFFFFFF}},
        // Light: pen (243 + 27) / 2 = 0x87, fill (84 * 243 + 432) / 100 = 0xD0.
        {0xF3F3F3, {0x878787, 0xD0D0D0, 0x1B1B1B}},
        // 3 * 127 + 6 * 127 + 127 = 1270 is dark, 1280 is not.
        {0x7F7F7F, {0xBFBFBF, 0x939393, 0xFFFFFF}},
        {0x808080, {0x4D4D4D, 0x6F6F6F, 0x1B1B1B}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolbarGroupColoursOnFace(c.face), c.colours) << std::hex << c.face;
}
} // namespace

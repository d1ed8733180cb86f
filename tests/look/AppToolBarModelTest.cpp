// A classic tool bar without a window: its buttons and groups from the configuration, the
// places they take on a horizontal and a vertical bar, and what it draws on the recording
// canvas (7 pixels a character, 16 a line): group frames and titles, button faces by
// state, separators.
#include "LookPrinting.h"
#include "ToolbarTestTexts.h"

#include "look/AppToolBarModel.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace
{
// Checks what a tool bar model holds, where it places things and what it draws. Apart from the
// first test, which compares only the filled lists, each test builds a bar, lets AdjustLocations
// place its buttons and then compares rectangles, hits or the calls recorded on the canvas. That
// order matters: the rectangles are empty before AdjustLocations, and the recorded calls are
// cleared before Draw so that only the drawing is compared. The expected positions are sums of the
// button size, the text height and small gaps, so changing one measure moves many numbers.
CanvasColour Canvas(COLORREF colour)
{
    // A COLORREF keeps red in its lowest byte: 0xC06700 becomes red 0x00, green 0x67, blue 0xC0.
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// The 24 by 22 button around a 16 pixel image is the base of the positions expected below; the
// rectangles stay empty until AdjustLocations runs.
CAppToolBarModel BarOf(const wchar_t* entries)
{
    ToolbarConfig config;
    config.entries = Entries(entries);
    CAppToolBarModel bar;
    bar.Fill(&config, 1);
    bar.SetImageMetrics(16, SIZE{24, 22});
    return bar;
}

// Separators count as buttons here, so their rectangles are in the list too.
std::vector<RECT> ButtonRects(const CAppToolBarModel& bar)
{
    std::vector<RECT> rects;
    for (const AppToolBarButton& button : bar.GetButtons())
        rects.push_back(button.rect);
    return rects;
}

const AppToolBarLook LightLook{ThemeColoursFor(0), true};

TEST(AppToolBarModel, TheConfigurationGivesButtonsImagesLabelsAndGroups)
{
    ToolbarConfig config;
    config.entries = Entries(L"6001,gScan,6028,6062,e,0,6013");
    config.entries.push_back(MakeToolbarCommandEntry(4711));
    CAppToolBarModel bar;
    bar.Fill(&config, 0);
    EXPECT_EQ(bar.GetName(), CString(L"Standard"));
    std::vector<UINT> ids;
    for (const AppToolBarButton& button : bar.GetButtons())
        ids.push_back(button.commandId);
    // A separator right after a group is dropped.
    EXPECT_EQ(ids, (std::vector<UINT>{6001, 6028, 6062, 6013, 4711}));
    EXPECT_EQ(bar.GetButtons()[1].image, FindToolbarCommand(6028)->image);
    EXPECT_TRUE(bar.GetButtons()[1].showImage);
    EXPECT_FALSE(bar.GetButtons()[1].showText);
    // A command outside the catalogue: no image, an empty label shown as text.
    EXPECT_EQ(bar.GetButtons()[4].image, -1);
    EXPECT_TRUE(bar.GetButtons()[4].showText);
    EXPECT_TRUE(bar.GetButtons()[4].text.IsEmpty());
    ASSERT_EQ(bar.GetGroupSpans().size(), 1u);
    EXPECT_EQ(bar.GetGroupSpans()[0].title, CString(L"Scan"));
    // The span counts in the button list, not in the entries: 6001 is button 0, so the group
    // starts at 1 with 6028.
    EXPECT_EQ(bar.GetGroupSpans()[0].firstButton, 1);
    EXPECT_EQ(bar.GetGroupSpans()[0].buttonCount, 2);

    // Filling from null must clear what the earlier Fill left, including the name and the groups.
    bar.Fill(nullptr, 3);
    EXPECT_TRUE(bar.GetButtons().empty());
    EXPECT_FALSE(bar.HasGroups());
    EXPECT_TRUE(bar.GetName().IsEmpty());
}

TEST(AppToolBarModel, AGroupMakesAHorizontalBarTallerByTheTextHeightAndSix)
{
    CRecordingCanvas canvas;
    CAppToolBarModel plain = BarOf(L"6001,6028,6062,6013");
    EXPECT_EQ(plain.AdjustLocations(canvas, true), (SIZE{96, 22}));
    EXPECT_EQ(plain.GetRowHeight(canvas), 22);
    EXPECT_EQ(ButtonRects(plain),
              (std::vector<RECT>{{0, 0, 24, 22}, {24, 0, 48, 22}, {48, 0, 72, 22}, {72, 0, 96, 22}}));

    CAppToolBarModel grouped = BarOf(L"6001,gScan,6028,6062,e,6013");
    EXPECT_EQ(grouped.AdjustLocations(canvas, true), (SIZE{109, 22 + 16 + 6}));
    EXPECT_EQ(grouped.GetRowHeight(canvas), 22 + 16 + 6);
    // The frame starts 3 after the first button (25 + 3 = 28) and its buttons 3 further in (31).
    // It ends 3 after the last one (79 + 3 = 82), and the next button follows at 85. Buttons
    // outside the group also move down by 3, so that the row stays level.
    EXPECT_EQ(ButtonRects(grouped),
              (std::vector<RECT>{{1, 3, 25, 25}, {31, 3, 55, 25}, {55, 3, 79, 25}, {85, 3, 109, 25}}));
    EXPECT_EQ(grouped.GetGroupSpans()[0].frame, (RECT{28, 0, 82, 44}));
    // The image is centred in the button: (24 - 16) / 2 = 4 from the left and (22 - 16) / 2 = 3
    // from the top.
    EXPECT_EQ(grouped.ImageRect(grouped.GetButtons()[1]), (RECT{35, 6, 51, 22}));
}

TEST(AppToolBarModel, AHorizontalGroupIsARoundedFrameWithItsTitleBelowTheButtons)
{
    CRecordingCanvas canvas;
    CAppToolBarModel bar = BarOf(L"6001,gScan,6028,6062,e,6013");
    bar.AdjustLocations(canvas, true);
    canvas.calls.clear();
    bar.Draw(canvas, LightLook, SIZE{200, 44});

    const std::vector<CanvasCall> shapes = canvas.Of(CanvasCall::RoundedRectangle);
    ASSERT_EQ(shapes.size(), 2u);
    // The first shape is the bar's own background over the whole size given to Draw, without an
    // outline; the group comes after it and so lies on top.
    EXPECT_EQ(shapes[0].rect, (CanvasRect{0, 0, 200, 44}));
    EXPECT_EQ(shapes[0].fill, Canvas(0xF3F3F3));
    EXPECT_EQ(shapes[0].penWidth, 0);
    // The light theme's group colours: pen (9 B + 11 A) / 20, fill (21 B + 4 A) / 25.
    EXPECT_EQ(shapes[1].rect, (CanvasRect{28, 0, 82, 44}));
    EXPECT_EQ(shapes[1].radius, 3);
    // With B the bar's 0xF3 and A the title colour 0xC06700, blue is (21 * 243 + 4 * 192) / 25 =
    // 234, or 0xEA; the fraction is cut off, not rounded.
    EXPECT_EQ(shapes[1].fill, Canvas(0xEADCCC));
    EXPECT_EQ(shapes[1].outline, Canvas(0xD6A66D));
    EXPECT_EQ(shapes[1].penWidth, 1);

    const std::vector<CanvasCall> texts = canvas.Of(CanvasCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, CString(L"Scan"));
    // The title keeps 2 pixels from the frame's sides and 1 from its bottom, which puts its top at
    // 27, below the buttons that end at 25.
    EXPECT_EQ(texts[0].rect, (CanvasRect{30, 44 - 16 - 1, 80, 43}));
    EXPECT_EQ(texts[0].outline, Canvas(0xC06700));
    EXPECT_EQ(texts[0].flags,
              CanvasTextCentre | CanvasTextVerticalCentre | CanvasTextSingleLine | CanvasTextEllipsis);
    EXPECT_TRUE(canvas.Of(CanvasCall::TurnedText).empty());
}

TEST(AppToolBarModel, AVerticalBarShiftsEveryButtonRightOfTheTurnedTitle)
{
    CRecordingCanvas canvas;
    CAppToolBarModel bar = BarOf(L"6001,gScan,6028,6062,e,6013");
    EXPECT_EQ(bar.CalcSize(canvas, false), (SIZE{46, 101}));
    // Only calculated: the buttons have not moved yet.
    EXPECT_EQ(bar.GetButtons()[0].rect, RECT{});
    // The width is 16 + 3 for the title band, 24 for the button and 3 up to the frame's edge, 46
    // in all. Downwards the gaps are those of the horizontal bar: 23 + 3 = 26 for the frame, 29
    // for its first button.
    EXPECT_EQ(bar.AdjustLocations(canvas, false), (SIZE{46, 101}));
    EXPECT_FALSE(bar.IsHorizontal());
    // Right of the title band by the text height + 3, also outside the group.
    EXPECT_EQ(ButtonRects(bar),
              (std::vector<RECT>{{19, 1, 43, 23}, {19, 29, 43, 51}, {19, 51, 43, 73}, {19, 79, 43, 101}}));
    EXPECT_EQ(bar.GetGroupSpans()[0].frame, (RECT{0, 26, 46, 76}));

    canvas.calls.clear();
    bar.Draw(canvas, LightLook, SIZE{46, 101});
    EXPECT_TRUE(canvas.Of(CanvasCall::Text).empty());
    const std::vector<CanvasCall> titles = canvas.Of(CanvasCall::TurnedText);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].text, CString(L"Scan"));
    // At the frame's left + 2, reading upwards from the middle plus half the title's 28.
    EXPECT_EQ(titles[0].points, (std::vector<CanvasPoint>{{2, (26 + 76) / 2 + 14}}));
    EXPECT_EQ(titles[0].outline, Canvas(0xC06700));
    ASSERT_EQ(canvas.Of(CanvasCall::RoundedRectangle).size(), 2u);
    EXPECT_EQ(canvas.Of(CanvasCall::RoundedRectangle)[1].rect, (CanvasRect{0, 26, 46, 76}));
}

TEST(AppToolBarModel, OutsideTheFlatThemesTheGroupColoursFollowTheBarsFace)
{
    CRecordingCanvas canvas;
    CAppToolBarModel bar = BarOf(L"gScan,6028,e");
    bar.AdjustLocations(canvas, true);
    canvas.calls.clear();
    bar.Draw(canvas, AppToolBarLook{DarkThemeColours(), false}, SIZE{60, 44});
    const std::vector<CanvasCall> shapes = canvas.Of(CanvasCall::RoundedRectangle);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].fill, Canvas(0x202020));
    // The fill fits the light theme's mix, (21 * 32 + 4 * 255) / 25 = 67 or 0x43, but the outline
    // does not: 0x8F is 143, halfway between 0x20 and 0xFF.
    EXPECT_EQ(shapes[1].fill, Canvas(0x434343));
    EXPECT_EQ(shapes[1].outline, Canvas(0x8F8F8F));
    EXPECT_EQ(canvas.Of(CanvasCall::Text)[0].outline, Canvas(0xFFFFFF));
}

TEST(AppToolBarModel, ButtonFacesFollowTheirStates)
{
    const ThemeColours& colours = ThemeColoursFor(0);
    // The rows fix which state wins: checked beats hot and keeps the accent frame, pressed beats
    // hot, and a disabled button shows no face even when hot and pressed.
    const struct
    {
        const char* what;
        bool checked;
        bool hot;
        bool pressed;
        bool enabled;
        bool drawn;
        COLORREF fill;
        COLORREF frame;
    } cases[] = {
        {"checked and hot", true, true, false, true, true, colours.Pressed, colours.Accent},
        {"checked", true, false, false, true, true, colours.Pressed, colours.Accent},
        {"pressed", false, true, true, true, true, colours.Pressed, colours.Border},
        {"hot", false, true, false, true, true, colours.Hover, colours.Border},
        {"regular", false, false, false, true, false, 0, 0},
        {"hot but disabled", false, true, true, false, false, 0, 0},
    };
    for (const auto& c : cases)
    {
        CRecordingCanvas canvas;
        CAppToolBarModel bar = BarOf(L"6001,6004");
        bar.AdjustLocations(canvas, true);
        AppToolBarButton& button = bar.Buttons()[1];
        button.checked = c.checked;
        button.enabled = c.enabled;
        // An index of -1 means that no button is hot or pressed.
        bar.SetHot(c.hot ? 1 : -1);
        bar.SetPressed(c.pressed ? 1 : -1);
        canvas.calls.clear();
        bar.Draw(canvas, LightLook, SIZE{48, 22});
        const std::vector<CanvasCall> shapes = canvas.Of(CanvasCall::RoundedRectangle);
        // The bar's background is always recorded, so a button without a face leaves one shape,
        // not none.
        ASSERT_EQ(shapes.size(), c.drawn ? 2u : 1u) << c.what;
        if (!c.drawn)
            continue;
        // One pixel inside the button.
        EXPECT_EQ(shapes[1].rect, (CanvasRect{25, 1, 47, 21})) << c.what;
        EXPECT_EQ(shapes[1].fill, Canvas(c.fill)) << c.what;
        EXPECT_EQ(shapes[1].outline, Canvas(c.frame)) << c.what;
        EXPECT_EQ(shapes[1].penWidth, 1) << c.what;
    }
}

TEST(AppToolBarModel, SeparatorsAreLinesAcrossTheBar)
{
    CRecordingCanvas canvas;
    CAppToolBarModel bar = BarOf(L"6001,6004,0,6011");
    // Three buttons of 24 and a separator of 8 make 80. The separator spans 48 to 56, so its line
    // stands in the middle at 52, 3 pixels short of both edges.
    EXPECT_EQ(bar.AdjustLocations(canvas, true), (SIZE{80, 22}));
    canvas.calls.clear();
    bar.Draw(canvas, LightLook, SIZE{80, 22});
    std::vector<CanvasCall> lines = canvas.Of(CanvasCall::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<CanvasPoint>{{52, 3}, {52, 19}}));
    EXPECT_EQ(lines[0].outline, Canvas(0xE0E0E0));

    // The same bar is laid out again, now downwards: 44 + 8 + 22 = 74, with the line at 48 and 4
    // pixels short of both sides.
    EXPECT_EQ(bar.AdjustLocations(canvas, false), (SIZE{24, 74}));
    canvas.calls.clear();
    bar.Draw(canvas, LightLook, SIZE{24, 74});
    lines = canvas.Of(CanvasCall::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<CanvasPoint>{{4, 48}, {20, 48}}));
}

TEST(AppToolBarModel, AHitFindsEnabledButtonsOnly)
{
    CRecordingCanvas canvas;
    CAppToolBarModel bar = BarOf(L"6001,gScan,6028,6062,e,0,6013,0,6011");
    bar.AdjustLocations(canvas, true);
    bar.Buttons().back().enabled = false;
    // The point 30, 10 lies inside the group's frame but left of its first button at 31, and 10,
    // 30 lies below the button that ends at 25; both must miss.
    const struct
    {
        int x;
        int y;
        int button;
    } cases[] = {{10, 10, 0}, {30, 10, -1}, {40, 10, 1}, {60, 10, 2}, {86, 10, 3}, {10, 30, -1}, {-1, 5, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(bar.HitTest(c.x, c.y), c.button) << c.x << ", " << c.y;
    // The separator after the group was dropped, so index 4 is the one between 6013 and 6011. One
    // pixel inside its rectangle, a miss comes from its kind and not from the position.
    const RECT separator = bar.GetButtons()[4].rect;
    EXPECT_EQ(bar.GetButtons()[4].commandId, 0u);
    EXPECT_EQ(bar.HitTest(separator.left + 1, separator.top + 1), -1);
    const RECT disabled = bar.GetButtons()[5].rect;
    EXPECT_EQ(bar.HitTest(disabled.left + 1, disabled.top + 1), -1);
}
} // namespace

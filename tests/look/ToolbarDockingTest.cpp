// Where each classic tool bar was left, as the profile keeps it: the side or the floating
// rectangle read back with the rules that keep a bar on the screens and at least 40 x 20,
// and the values written when the window closes.
#include "FakeToolbarProfile.h"
#include "LookPrinting.h"

#include "look/ToolbarDocking.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// One screen of 1920 x 1200 whose work area leaves out a panel of 40 at the top.
bool MeetsTestWorkArea(const RECT& rect)
{
    const RECT area{0, 40, 1920, 1200};
    return rect.left < area.right && area.left < rect.right && rect.top < area.bottom &&
           area.top < rect.bottom;
}

const char* SideName(ToolbarDockSide side)
{
    switch (side)
    {
    case ToolbarDockSide::Top:
        return "top";
    case ToolbarDockSide::Left:
        return "left";
    case ToolbarDockSide::Right:
        return "right";
    case ToolbarDockSide::Bottom:
        return "bottom";
    case ToolbarDockSide::Floating:
        return "floating";
    }
    return "?";
}

TEST(ToolbarDocking, TheStoredSideOrRectangleGivesTheBarsPlace)
{
    const struct
    {
        std::optional<int> dock;
        const wchar_t* rect;
        ToolbarPlace place;
    } cases[] = {
        // Floating wholly off the screens: docked at the top instead.
        {0, L"-5000,-5000,200,30", {ToolbarDockSide::Top, RECT{}}},
        // Too small: enlarged to 40 x 20 where it was.
        {0, L"100,100,10,10", {ToolbarDockSide::Floating, RECT{100, 100, 140, 120}}},
        {0, L"300,200,250,36", {ToolbarDockSide::Floating, RECT{300, 200, 550, 236}}},
        // Reaching into the work area from above is enough.
        {0, L"500,0,200,41", {ToolbarDockSide::Floating, RECT{500, 0, 700, 41}}},
        {0, L"500,0,200,40", {ToolbarDockSide::Top, RECT{}}},
        // Floating without a readable rectangle: the top.
        {0, L"100,100,10", {ToolbarDockSide::Top, RECT{}}},
        {0, nullptr, {ToolbarDockSide::Top, RECT{}}},
        {59419, L"0,0,300,30", {ToolbarDockSide::Top, RECT{}}},
        {59420, L"0,0,30,300", {ToolbarDockSide::Left, RECT{}}},
        {59421, nullptr, {ToolbarDockSide::Right, RECT{}}},
        {59422, nullptr, {ToolbarDockSide::Bottom, RECT{}}},
        {std::nullopt, nullptr, {ToolbarDockSide::Top, RECT{}}},
        {12345, nullptr, {ToolbarDockSide::Top, RECT{}}},
    };
    for (const auto& c : cases)
    {
        FakeToolbarProfile profile;
        if (c.dock)
            profile.Set(L"Dock2", *c.dock);
        if (c.rect != nullptr)
            profile.Set(L"Rect2", CString(c.rect));
        const ToolbarPlace place = ReadToolbarPlace(&profile, 2, MeetsTestWorkArea);
        EXPECT_STREQ(SideName(place.side), SideName(c.place.side))
            << c.dock.value_or(-1) << " " << (c.rect ? ToUTF8(c.rect) : "-");
        EXPECT_EQ(place.rect, c.place.rect) << c.dock.value_or(-1) << " " << (c.rect ? ToUTF8(c.rect) : "-");
    }
    // Another bar's values are not this one's.
    FakeToolbarProfile other;
    other.Set(L"Dock1", 59422);
    EXPECT_EQ(ReadToolbarPlace(&other, 2, MeetsTestWorkArea).side, ToolbarDockSide::Top);
    // Without a profile: the top.
    EXPECT_EQ(ReadToolbarPlace(nullptr, 2, MeetsTestWorkArea).side, ToolbarDockSide::Top);
}

TEST(ToolbarDocking, ThePlaceIsWrittenAsTheDockBarsIdAndLeftTopWidthHeight)
{
    const struct
    {
        ToolbarPlace place;
        int dock;
        const wchar_t* rect;
    } cases[] = {
        {{ToolbarDockSide::Floating, RECT{100, 100, 140, 120}}, 0, L"100,100,40,20"},
        {{ToolbarDockSide::Top, RECT{0, 60, 412, 86}}, 59419, L"0,60,412,26"},
        {{ToolbarDockSide::Left, RECT{-3, 90, 29, 700}}, 59420, L"-3,90,32,610"},
        {{ToolbarDockSide::Right, RECT{1890, 90, 1920, 400}}, 59421, L"1890,90,30,310"},
        {{ToolbarDockSide::Bottom, RECT{0, 1100, 300, 1126}}, 59422, L"0,1100,300,26"},
    };
    for (const auto& c : cases)
    {
        FakeToolbarProfile profile;
        WriteToolbarPlace(&profile, 4, c.place);
        EXPECT_EQ(profile.GetInt(L"Dock4", -1), c.dock);
        EXPECT_EQ(profile.GetString(L"Rect4", L""), CString(c.rect));
        // Read back, a docked bar keeps its side.
        if (c.place.side != ToolbarDockSide::Floating)
        {
            EXPECT_EQ(ReadToolbarPlace(&profile, 4, MeetsTestWorkArea).side, c.place.side);
        }
    }
    WriteToolbarPlace(nullptr, 4, {});
}

TEST(ToolbarDocking, ARectangleIsFourIntegersApartByCommas)
{
    const struct
    {
        const wchar_t* text;
        bool read;
        int values[4];
    } cases[] = {
        {L"1,2,3,4", true, {1, 2, 3, 4}},
        {L"-5000,-5000,200,30", true, {-5000, -5000, 200, 30}},
        {L" 7 , 8,9 ,10 ", true, {7, 8, 9, 10}},
        {L"1,2,3", false, {}},
        {L"1,2,3,4,5", false, {}},
        {L"1,,3,4", false, {}},
        {L"a,b,c,d", false, {}},
        {L"1,2,3,4x", false, {}},
        {L"99999999999,2,3,4", false, {}},
        {L"", false, {}},
    };
    for (const auto& c : cases)
    {
        int left = -1, top = -1, width = -1, height = -1;
        EXPECT_EQ(ParseToolbarRect(c.text, left, top, width, height), c.read) << ToUTF8(c.text);
        if (c.read)
        {
            EXPECT_EQ(left, c.values[0]);
            EXPECT_EQ(top, c.values[1]);
            EXPECT_EQ(width, c.values[2]);
            EXPECT_EQ(height, c.values[3]);
        }
    }
    EXPECT_EQ(FormatToolbarRect(RECT{-10, 20, 30, 60}), CString(L"-10,20,40,40"));
}
} // namespace

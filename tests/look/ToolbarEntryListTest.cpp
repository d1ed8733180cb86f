// The entry list text of a bar: reading, writing and flattening into the bar's buttons.
#include "ToolbarTestTexts.h"

#include "look/ToolbarButtonList.h"

#include <gtest/gtest.h>

namespace
{
// Builds expected entries by hand with Group and Plain, then holds them against what the parser
// makes of an entry list text. The cases follow the text three ways: parsed into entries, written
// back as tokens, and flattened into button ids with one span per group that has buttons.
// Flattening starts from parsed entries, so a change in parsing also moves the expected ids and
// spans. One test hands the parser its own validator to see which ids it is asked about.
ToolbarEntry Group(const wchar_t* title, std::vector<UINT> members)
{
    ToolbarEntry entry = MakeToolbarGroupEntry(title);
    entry.groupCommands = std::move(members);
    return entry;
}

// Id 0 is the separator, so Plain(0) stands for a 0 token.
ToolbarEntry Plain(UINT commandId)
{
    return MakeToolbarCommandEntry(commandId);
}

struct SpanSeen
{
    const wchar_t* title;
    int firstButton;
    int buttonCount;
};

struct EntryListCase
{
    const wchar_t* text;
    std::vector<ToolbarEntry> entries;
    std::vector<UINT> flattened;
    std::vector<SpanSeen> spans;
};

// 9999 and 1 are no catalogue commands.
TEST(ToolbarEntryList, ReadsFlattensAndSpansTheEntryListTexts)
{
    // In the first text the empty token gives nothing, 9999 is dropped and abc reads as 0, which
    // leaves three separators. Flattening collapses them into one, so 6004 becomes button 2 and
    // the span starts there. A stray e is skipped, and a g token inside an open group closes that
    // group first.
    const EntryListCase cases[] = {
        {L"6001,,0,0,9999,abc,gA%2CB,6004,e",
         {Plain(6001), Plain(0), Plain(0), Plain(0), Group(L"A,B", {6004})},
         {6001, 0, 6004},
         {{L"A,B", 2, 1}}},
        {L"gX,e", {Group(L"X", {})}, {}, {}},
        {L"e,6001", {Plain(6001)}, {6001}, {}},
        {L"gA,6001,gB,6004",
         {Group(L"A", {6001}), Group(L"B", {6004})},
         {6001, 6004},
         {{L"A", 0, 1}, {L"B", 1, 1}}},
        {L"0,6001,0,gG,0,6004,0,e,0,6013,0",
         {Plain(0), Plain(6001), Plain(0), Group(L"G", {0, 6004, 0}), Plain(0), Plain(6013), Plain(0)},
         {6001, 0, 6004, 0, 6013, 0},
         {{L"G", 2, 2}}},
        {L"1,6001", {Plain(6001)}, {6001}, {}},
    };
    for (const EntryListCase& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.text));
        const std::vector<ToolbarEntry> entries = Entries(c.text);
        EXPECT_EQ(Text(entries), Text(c.entries));
        // The text leaves out a group's own command id, so equal texts do not prove equal entries.
        EXPECT_EQ(entries, c.entries);
        const ToolbarButtonList buttons = FlattenToolbarEntries(entries);
        EXPECT_EQ(buttons.commandIds, c.flattened);
        // Stops the test on a wrong count, because the loop below indexes the spans by the
        // expected number.
        ASSERT_EQ(buttons.groupSpans.size(), c.spans.size());
        for (size_t i = 0; i < c.spans.size(); ++i)
        {
            EXPECT_EQ(buttons.groupSpans[i].title, c.spans[i].title) << i;
            EXPECT_EQ(buttons.groupSpans[i].firstButton, c.spans[i].firstButton) << i;
            EXPECT_EQ(buttons.groupSpans[i].buttonCount, c.spans[i].buttonCount) << i;
            EXPECT_TRUE(IsRectEmpty(&buttons.groupSpans[i].frame)) << i;
        }
    }
}

TEST(ToolbarEntryList, WritesTokensJoinedByCommasAndNeverAGroupsOwnId)
{
    std::vector<ToolbarEntry> entries = {Plain(6001), Plain(6004), Plain(0),
                                         Group(L"Scan, OCR", {6028, 6062}), Plain(6013)};
    // Gives the group an id that is also its first member's; the written text must show 6028 once,
    // as the member.
    entries[3].commandId = 6028;
    EXPECT_EQ(Text(entries), "6001,6004,0,gScan%2C OCR,6028,6062,e,6013");
    EXPECT_EQ(Text(Entries(L"gX,e")), "gX,e");
    EXPECT_EQ(Text({}), "");
    EXPECT_EQ(Text({Group(L"", {0})}), "g,0,e");
}

TEST(ToolbarEntryList, TitlesRoundTripWhateverCommasAndPercentSignsTheyHold)
{
    // The percent sign is escaped as well as the comma: the title %2C is written %252C, since a
    // bare %2C would read back as a comma.
    const struct
    {
        const wchar_t* title;
        const char* token;
    } cases[] = {
        {L"Scan, 100%", "gScan%2C 100%25"},
        {L"%2C", "g%252C"},
        {L"%25,%", "g%2525%2C%25"},
        {L",,", "g%2C%2C"},
        {L"e", "ge"},
        {L"", "g"},
    };
    for (const auto& c : cases)
    {
        const std::vector<ToolbarEntry> entries = {Group(c.title, {6028})};
        const std::string text = Text(entries);
        EXPECT_EQ(text, std::string(c.token) + ",6028,e");
        EXPECT_EQ(ParseToolbarEntries(FormatToolbarEntries(entries), IsToolbarCommand), entries) << text;
    }
}

// A number beyond 32 bits names no command; cut to 32 bits, 4294973297 would be 6001.
TEST(ToolbarEntryList, NumbersAreReadAsFarAsTheyGoAndBeyond32BitsAreDropped)
{
    // Reading stops at the first character that is no digit, and a token that starts with none, a
    // sign or blank included, becomes separator 0. 4294967296 cut to 32 bits would be 0 and leave
    // a separator, so it has to vanish. 4294967295 still fits but names no command.
    const struct
    {
        const wchar_t* text;
        const char* read;
    } cases[] = {
        {L"6001abc,x6004", "6001,0"},
        {L"006013", "6013"},
        {L"4294973297,6004", "6004"},
        {L"4294967296", ""},
        {L"99999999999999999999999999,6004", "6004"},
        {L"gA,4294973297,6001,e", "gA,6001,e"},
        {L"-6001, 6001,+6001", "0,0,0"},
        {L"4294967295", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(Entries(c.text)), c.read) << ToUTF8(c.text);
}

TEST(ToolbarEntryList, TheValidatorDecidesOverEveryNonZeroId)
{
    std::vector<UINT> asked;
    const auto only6004 = [&asked](UINT commandId)
    {
        asked.push_back(commandId);
        return commandId == 6004;
    };
    EXPECT_EQ(Text(ParseToolbarEntries(L"6001,0,6004,gA,6001,0,6004,e", only6004)), "0,6004,gA,0,6004,e");
    // Zeros are not asked about, while a repeated id is asked again for each token, in text order.
    EXPECT_EQ(asked, (std::vector<UINT>{6001, 6004, 6001, 6004}));
}

TEST(ToolbarButtonList, SeparatorsCollapseAroundGroupsAndEmptyGroupsMakeNoSpan)
{
    // A separator before a group stays, but one directly after it or leading inside it goes. A
    // group holding nothing but separators therefore adds no button and no span, as gA,0,0,e
    // shows.
    const struct
    {
        const wchar_t* text;
        std::vector<UINT> ids;
        size_t spans;
    } cases[] = {
        {L"0,0,6001,0,0,6004", {6001, 0, 6004}, 0},    {L"6001,gA,6004,e,0,6013", {6001, 6004, 6013}, 1},
        {L"6001,gA,0,0,e,gB,e,6013", {6001, 6013}, 0}, {L"6001,gA,6004,0,0,e", {6001, 6004, 0}, 1},
        {L"6001,0,gA,6004,e", {6001, 0, 6004}, 1},     {L"", {}, 0},
    };
    for (const auto& c : cases)
    {
        const ToolbarButtonList buttons = FlattenToolbarEntries(Entries(c.text));
        EXPECT_EQ(buttons.commandIds, c.ids) << ToUTF8(c.text);
        EXPECT_EQ(buttons.groupSpans.size(), c.spans) << ToUTF8(c.text);
    }
}
} // namespace

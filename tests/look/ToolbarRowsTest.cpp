// The customise dialog's rows of a bar and the edits on them.
#include "ToolbarTestTexts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// Runs single edits on the rows of a bar and compares both the changed entries and the row the
// edit answers. A row is an entry index plus a member index, where a negative member means the
// entry itself. Each table case gives a text, an edit and a row; the parameterised test parses the
// text, lets Apply call the matching function and writes the entries back as text. Two further
// tests cover the order in which rows are listed and their packing into 64 bits.
enum class Edit
{
    Remove,
    Up,
    Down,
    Move,
    InsertCommand,
    InsertGroup,
};

struct RowCase
{
    const char* name;
    const wchar_t* before;
    Edit edit;
    // The first number counts entries, and a group is one entry however many members it has: in
    // 6001,gScan,6028,e,6013 the plain 6013 is {2, -1} and the member 6028 is {1, 0}.
    ToolbarRowRef row;
    const wchar_t* after;
    ToolbarRowRef result;
    // The command of InsertCommand, the direction of Move.
    int value = 0;
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

// Changes the entries in place. Up and Down fix the direction at -1 and +1, while Move passes the
// case's value on, which lets the table try directions such as 0 and 2 that must change nothing.
ToolbarRowRef Apply(std::vector<ToolbarEntry>& entries, const RowCase& c)
{
    switch (c.edit)
    {
    case Edit::Remove:
        RemoveToolbarRow(entries, c.row);
        return c.row;
    case Edit::Up:
        return MoveToolbarRow(entries, c.row, -1);
    case Edit::Down:
        return MoveToolbarRow(entries, c.row, +1);
    case Edit::Move:
        return MoveToolbarRow(entries, c.row, c.value);
    case Edit::InsertCommand:
        // A value of 0 inserts a separator, so a case that leaves the value out would insert one
        // too.
        return InsertToolbarCommand(entries, c.row, static_cast<UINT>(c.value));
    case Edit::InsertGroup:
        return InsertToolbarGroup(entries, c.row, L"Neu");
    }
    // None of the listed edits gets here; the return is needed because an enum variable may hold a
    // value outside its enumerators.
    return c.row;
}

// Removals answer the row they were given.
const RowCase rowCases[] = {
    {"removing a group keeps its members at its place",
     L"6001,6004,gScan,6028,6062,e,6013",
     Edit::Remove,
     {2, -1},
     L"6001,6004,6028,6062,6013",
     {2, -1}},
    {"removing a member", L"6001,gScan,6028,6062,e", Edit::Remove, {1, 1}, L"6001,gScan,6028,e", {1, 1}},
    {"removing a plain entry", L"6001,0,6013", Edit::Remove, {1, -1}, L"6001,6013", {1, -1}},
    {"removing past the end", L"6001,gScan,6028,e", Edit::Remove, {2, -1}, L"6001,gScan,6028,e", {2, -1}},
    {"removing a member that is not there",
     L"6001,gScan,6028,e",
     Edit::Remove,
     {1, 1},
     L"6001,gScan,6028,e",
     {1, 1}},
    {"removing a member of a plain entry", L"6001,6013", Edit::Remove, {0, 0}, L"6001,6013", {0, 0}},
    {"removing with no selection", L"6001", Edit::Remove, {-1, -1}, L"6001", {-1, -1}},

    {"first member up leaves before the group",
     L"6001,gScan,6028,6062,e",
     Edit::Up,
     {1, 0},
     L"6001,6028,gScan,6062,e",
     {1, -1}},
    {"last member down leaves after the group",
     L"6001,gScan,6028,6062,e,6013",
     Edit::Down,
     {1, 1},
     L"6001,gScan,6028,e,6062,6013",
     {2, -1}},
    {"a member down inside its group",
     L"gScan,6028,6062,e",
     Edit::Down,
     {0, 0},
     L"gScan,6062,6028,e",
     {0, 1}},
    {"a member up inside its group",
     L"gScan,6028,0,6062,e",
     Edit::Up,
     {0, 2},
     L"gScan,6028,6062,0,e",
     {0, 1}},
    {"plain entry down onto a group becomes its first member",
     L"6001,gScan,6028,e,6013",
     Edit::Down,
     {0, -1},
     L"gScan,6001,6028,e,6013",
     {0, 0}},
    {"plain entry up onto a group becomes its last member",
     L"6001,gScan,6028,6062,e,6013",
     Edit::Up,
     {2, -1},
     L"6001,gScan,6028,6062,6013,e",
     {1, 2}},
    {"a separator up into an empty group", L"gScan,e,0,6013", Edit::Up, {1, -1}, L"gScan,0,e,6013", {0, 0}},
    {"a group past a group swaps",
     L"gA,6001,e,gB,6004,e",
     Edit::Down,
     {0, -1},
     L"gB,6004,e,gA,6001,e",
     {1, -1}},
    {"a group up past a group swaps",
     L"6013,gA,6001,e,gB,6004,e",
     Edit::Up,
     {2, -1},
     L"6013,gB,6004,e,gA,6001,e",
     {1, -1}},
    {"a group past a plain entry swaps", L"gA,6001,e,6013", Edit::Down, {0, -1}, L"6013,gA,6001,e", {1, -1}},
    {"two plain entries swap", L"6001,6004,6013", Edit::Up, {2, -1}, L"6001,6013,6004", {1, -1}},
    {"any negative member is the entry itself", L"6001,6004", Edit::Down, {0, -7}, L"6004,6001", {1, -1}},
    {"the first entry up stays", L"6001,6004", Edit::Up, {0, -1}, L"6001,6004", {0, -1}},
    {"the last entry down stays", L"6001,6004", Edit::Down, {1, -1}, L"6001,6004", {1, -1}},
    {"an invalid row stays", L"6001,6004", Edit::Down, {2, -1}, L"6001,6004", {2, -1}},
    {"a member row of a plain entry stays", L"6001,6004", Edit::Down, {0, 0}, L"6001,6004", {0, 0}},
    {"a member past the group's end stays",
     L"gScan,6028,e,6013",
     Edit::Down,
     {0, 1},
     L"gScan,6028,e,6013",
     {0, 1}},
    {"no selection stays", L"6001,6004", Edit::Up, {-1, -1}, L"6001,6004", {-1, -1}},
    {"a direction of 2 stays", L"6001,6004", Edit::Move, {0, -1}, L"6001,6004", {0, -1}, 2},
    {"a direction of 0 stays", L"gScan,6028,6062,e", Edit::Move, {0, 0}, L"gScan,6028,6062,e", {0, 0}, 0},

    {"insert with no selection appends",
     L"6001,gScan,6028,e",
     Edit::InsertCommand,
     {-1, -1},
     L"6001,gScan,6028,e,6013",
     {2, -1},
     6013},
    {"insert on a row past the end appends",
     L"6001",
     Edit::InsertCommand,
     {4, -1},
     L"6001,6013",
     {1, -1},
     6013},
    {"insert after a plain entry",
     L"6001,6013",
     Edit::InsertCommand,
     {0, -1},
     L"6001,6004,6013",
     {1, -1},
     6004},
    {"insert after a member",
     L"6001,gScan,6028,6062,e",
     Edit::InsertCommand,
     {1, 0},
     L"6001,gScan,6028,6004,6062,e",
     {1, 1},
     6004},
    {"insert on a group's own row goes to its end",
     L"gScan,6028,e,6013",
     Edit::InsertCommand,
     {0, -1},
     L"gScan,6028,6062,e,6013",
     {0, 1},
     6062},
    {"insert a separator into an empty group",
     L"gScan,e",
     Edit::InsertCommand,
     {0, -1},
     L"gScan,0,e",
     {0, 0},
     0},
    {"insert on a member row of a plain entry appends",
     L"6001,6013",
     Edit::InsertCommand,
     {0, 0},
     L"6001,6013,6004",
     {2, -1},
     6004},

    {"a group after a plain entry", L"6001,6013", Edit::InsertGroup, {0, -1}, L"6001,gNeu,e,6013", {1, -1}},
    {"a group after the group of a member row",
     L"gA,6001,6004,e,6013",
     Edit::InsertGroup,
     {0, 1},
     L"gA,6001,6004,e,gNeu,e,6013",
     {1, -1}},
    {"a group with no selection goes to the end",
     L"6001,6013",
     Edit::InsertGroup,
     {-1, -1},
     L"6001,6013,gNeu,e",
     {2, -1}},
    {"a group into an empty bar", L"", Edit::InsertGroup, {0, -1}, L"gNeu,e", {0, -1}},
};

class ToolbarRowEdit : public testing::TestWithParam<RowCase>
{
};

// The answered row is where the moved or inserted entry ends up, counted after the edit. Moving
// 6001 down onto the group in 6001,gScan,6028,e,6013 takes it out of the top level, so the group
// slips from index 1 to 0 and the answer is {0, 0}. Moving 6013 up into a group of two at index 1
// answers {1, 2}, behind its last member. Where an edit does not apply, entries and row must both
// come back as they were.
TEST_P(ToolbarRowEdit, ChangesTheEntriesAndAnswersTheRow)
{
    const RowCase& c = GetParam();
    std::vector<ToolbarEntry> entries = Entries(c.before);
    // The parser drops ids it does not know. A mistyped id in a case would shift the indexes, and
    // the edit would then hit another row than the one meant.
    ASSERT_EQ(Text(entries), ToUTF8(c.before)) << "the case's entries must read back as written";
    const ToolbarRowRef result = Apply(entries, c);
    EXPECT_EQ(Text(entries), ToUTF8(c.after));
    EXPECT_EQ(result, c.result);
}

// The case descriptions hold blanks and apostrophes, which the framework does not accept in test
// names, hence CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, ToolbarRowEdit, testing::ValuesIn(rowCases),
                         [](const testing::TestParamInfo<RowCase>& info)
                         { return CaseName(info.param.name); });

TEST(ToolbarRows, EachEntryThenItsMembers)
{
    // Four entries give six rows: a separator inside a group has a row of its own, and the empty
    // group gB still has its heading row.
    const std::vector<ToolbarRowRef> rows = BuildToolbarRows(Entries(L"6001,gA,6028,0,e,gB,e,6013"));
    EXPECT_EQ(rows, (std::vector<ToolbarRowRef>{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {2, -1}, {3, -1}}));
    EXPECT_TRUE(BuildToolbarRows({}).empty());
}

TEST(ToolbarRows, PacksTheEntryLowAndTheMemberHigh)
{
    // The member fills the upper 32 bits and the entry the lower: -1 becomes FFFFFFFF above, 2
    // becomes 00000002 below.
    EXPECT_EQ((ToolbarRowRef{2, -1}.Packed()), 0xFFFFFFFF00000002ull);
    EXPECT_EQ((ToolbarRowRef{3, 1}.Packed()), 0x0000000100000003ull);
    // The row that stands for no selection packs to all bits set, so it differs from {0, 0}, which
    // packs to 0.
    EXPECT_EQ((ToolbarRowRef{-1, -1}.Packed()), 0xFFFFFFFFFFFFFFFFull);
    // Both halves must come back signed and apart. The extreme pair would show a sign bit of one
    // half spilling into the other.
    for (const ToolbarRowRef row : {ToolbarRowRef{2, -1}, ToolbarRowRef{0, 0}, ToolbarRowRef{-1, -1},
                                    ToolbarRowRef{INT32_MAX, INT32_MIN}})
        EXPECT_EQ(ToolbarRowRef::FromPacked(row.Packed()), row);
}
} // namespace
